// The stand-in's regular expressions: std::wregex (ECMAScript grammar), searched under a bound
// of steps and of stack, so that no expression runs without end.

#include <corekit/ERegExpression.h>

#include <corekit/EHostLog.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <regex>

namespace {

// A search takes at most this many steps of its cursor through the text (a move, a read or a
// comparison; a search of a name under a company pattern takes a few hundred, the nested
// repetition "(A*)*\1B" on 14 letters takes more than this) ...
constexpr long kSearchSteps = 10000000;
// ... and at most this much stack: a search with a back-reference goes some calls deeper for
// every character it takes, and a long text would overflow the stack of the thread.
constexpr std::uintptr_t kSearchStack = 512 * 1024;

struct SearchBound {
    long stepsLeft = kSearchSteps;
    std::uintptr_t stackStart = 0;
};

// Thrown by the cursor when its search reaches the bound.
struct SearchBoundReached {};

std::uintptr_t stackHere() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

// A cursor through the text that counts each of its steps against the bound of its search.
class BoundedCursor {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = wchar_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const wchar_t*;
    using reference = const wchar_t&;

    BoundedCursor() = default;
    BoundedCursor(const wchar_t* at, SearchBound& bound) : m_at(at), m_bound(&bound) {}

    reference operator*() const
    {
        step();
        return *m_at;
    }
    BoundedCursor& operator++()
    {
        step();
        ++m_at;
        return *this;
    }
    BoundedCursor operator++(int)
    {
        BoundedCursor before = *this;
        ++*this;
        return before;
    }
    BoundedCursor& operator--()
    {
        step();
        --m_at;
        return *this;
    }
    BoundedCursor operator--(int)
    {
        BoundedCursor before = *this;
        --*this;
        return before;
    }
    bool operator==(const BoundedCursor& other) const
    {
        step();
        return m_at == other.m_at;
    }
    bool operator!=(const BoundedCursor& other) const { return !(*this == other); }

    // Where the cursor stands, without a step.
    const wchar_t* where() const { return m_at; }

private:
    void step() const
    {
        if (!m_bound)
            return;
        const std::uintptr_t here = stackHere();
        const std::uintptr_t depth =
            here < m_bound->stackStart ? m_bound->stackStart - here : here - m_bound->stackStart;
        if (--m_bound->stepsLeft < 0 || depth > kSearchStack)
            throw SearchBoundReached();
    }

    const wchar_t* m_at = nullptr;
    SearchBound* m_bound = nullptr;
};

// Whether an expression holds a back-reference: a backslash that escapes a digit 1 to 9. A
// backslash escapes the character after it, so "\\1" (an escaped backslash, then the digit)
// holds none.
bool holdsBackReference(const EString& expression)
{
    for (std::size_t i = 0; i + 1 < expression.size(); ++i) {
        if (expression[i] != L'\\')
            continue;
        if (expression[i + 1] >= L'1' && expression[i + 1] <= L'9')
            return true;
        ++i; // the escaped character is no backslash of its own
    }
    return false;
}

std::regex_constants::syntax_option_type flagsOf(const ERegExpression& expression)
{
    auto flags = std::regex_constants::ECMAScript;
    if (!expression.isCaseSensitive())
        flags |= std::regex_constants::icase;
#ifdef __GLIBCXX__
    // Without back-references the search runs in time polynomial in the text: a backtracking
    // search takes exponential time on nested repetitions such as "(A*)*B" (a name of 16
    // letters took seconds, one of 40 for ever). Both answer the same first position.
    if (!holdsBackReference(expression.getExpression()))
        flags |= std::regex_constants::__polynomial;
#endif
    return flags;
}

// A search that reached its bound is told in the host log, with the expression and the text, as
// an error: what the caller decides on the answer (a symbol mapping applied or not) may be wrong.
void reportUndecided(const ERegExpression& expression, const EString& text)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Message;
    entry.severity = 4;
    entry.module = L"ERegExpression";
    entry.text = L"The regular expression \"" + expression.getExpression() + L"\" could not be decided on \"" + text +
                 L"\" within " + EString::number(static_cast<long long>(kSearchSteps)) +
                 L" steps of its search; it counts as not matching";
    EHostLog::append(entry);
}

} // namespace

int ERegExpression::search(const EString& text) const
{
    const std::wstring& characters = text;
    SearchBound bound;
    bound.stackStart = stackHere();
    try {
        const std::wregex re(m_expression, flagsOf(*this));
        std::match_results<BoundedCursor> match;
        const BoundedCursor begin(characters.data(), bound);
        const BoundedCursor end(characters.data() + characters.size(), bound);
        if (std::regex_search(begin, end, match, re))
            return static_cast<int>(match[0].first.where() - characters.data());
    } catch (const std::regex_error&) {
        // A malformed expression matches nothing.
    } catch (const SearchBoundReached&) {
        reportUndecided(*this, text);
    }
    return -1;
}

bool ERegExpression::isValid() const
{
    try {
        std::wregex re(m_expression);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

int EString::findRegularExpression(const EString& expression, bool caseSensitive) const
{
    return ERegExpression(expression, caseSensitive).search(*this);
}

int EString::index(const ERegExpression& expression) const { return expression.search(*this); }
