#pragma once
// EString: the wide string of every host interface. One wchar_t is one character;
// numbers are parsed and printed independently of the process locale.

#include <cstdarg>
#include <deque>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

class ERegExpression;

class EString : public std::wstring {
public:
    EString() = default;
    EString(const wchar_t* text) : std::wstring(text ? text : L"") {}
    EString(const wchar_t* text, size_t count) : std::wstring(text ? text : L"", text ? count : 0) {}
    EString(const std::wstring& text) : std::wstring(text) {}
    EString(std::wstring&& text) : std::wstring(std::move(text)) {}
    EString(size_t count, wchar_t ch) : std::wstring(count, ch) {}
    explicit EString(wchar_t ch) : std::wstring(1, ch) {}

    // Narrow texts (the command line, names on the disk, JSON, messages) are UTF-8. Reading one
    // loses nothing: a byte that is no part of a valid UTF-8 sequence (a name copied raw from
    // Windows, in Windows-1252) is held as the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF,
    // the "surrogate escape"), which no valid UTF-8 text decodes to.
    static EString fromUtf8(const std::string& utf8);
    // The text as valid UTF-8, for printing and JSON: an escaped byte shows as "\xE4" (never as
    // U+FFFD), any other lone surrogate as U+FFFD.
    std::string toUtf8() const;
    // The bytes of a name for the file system: UTF-8, each escaped byte the byte it was, so that
    // toLocalBytes(fromUtf8(b)) == b for every b. Any other lone surrogate becomes U+FFFD.
    std::string toLocalBytes() const;
    // Whether the text holds an escaped byte (it was read from bytes that are not UTF-8).
    bool holdsEscapedBytes() const;
    // The byte an escaped byte stands for, -1 for any other character.
    static int escapedByte(wchar_t ch) { return ch >= 0xDC80 && ch <= 0xDCFF ? static_cast<int>(ch - 0xDC00) : -1; }

    int getLength() const { return static_cast<int>(size()); }
    bool isEmpty() const { return empty(); }
    // Character at i, 0 outside the text.
    wchar_t charAt(int i) const { return (i >= 0 && i < getLength()) ? (*this)[static_cast<size_t>(i)] : L'\0'; }
    // Code of the first character, 0 for an empty text.
    int firstCharCode() const { return empty() ? 0 : static_cast<int>(front()); }

    // Number parsing: leading blanks and TABs are skipped, an optional sign and at least one
    // decimal digit must follow; trailing text is ignored. No number, or a number out of the
    // target's range, answers false and leaves the target as it was.
    bool get(int& value) const;
    bool get(short& value) const;
    bool get(unsigned short& value) const;
    bool get(unsigned& value) const;
    bool get(long& value) const;
    bool get(unsigned long& value) const;
    bool get(long long& value) const;
    bool get(double& value) const; // '.' is the only decimal separator
    bool get(bool& value) const;   // leading integer (0 = false) or "true"/"false" in any case

    // Number to text: bools as "1"/"0", integers in plain decimal, doubles in their shortest
    // exact form with '.' and no exponent between 1e-4 and 1e15; a character as itself.
    EString& set(bool value);
    EString& set(int value);
    EString& set(unsigned value);
    EString& set(long value);
    EString& set(unsigned long value);
    EString& set(long long value);
    EString& set(double value);
    EString& set(wchar_t ch);
    // A char below 32 (a code number kept in a char) gives its decimal digits, any other char itself.
    EString& set(char ch);
    static EString number(long long value) { return EString().set(value); }
    static EString number(double value) { return EString().set(value); }

    // printf-like formatting of wide texts: "%s" takes a wide text (EString, std::wstring,
    // const wchar_t*) or a narrow UTF-8 text, "%c" a character; everything else as printf.
    template <class... Args> EString& format(const wchar_t* fmt, const Args&... args)
    {
        std::deque<std::wstring> keep;
        return formatRaw(fmt, formatArg(keep, args)...);
    }
    template <class... Args> static EString formatted(const wchar_t* fmt, const Args&... args)
    {
        EString s;
        s.format(fmt, args...);
        return s;
    }
    EString& formatV(const wchar_t* fmt, va_list args);

    // Replaces every occurrence of pattern; the two flags are accepted as the host's and have
    // no further meaning here. Answers the number of replacements.
    int replaceSubstr(const EString& pattern, const EString& value, bool flag1 = true, bool flag2 = false);
    // First-occurrence helpers: act on the first match only, answer whether there was one.
    bool replaceFirst(const EString& pattern, const EString& value);
    bool eraseFirst(const EString& pattern);

    // White space is blank, TAB, CR, LF, VT and FF.
    EString& trim();
    EString& trimLeft();
    EString& trimRight();
    EString& removeLineFeedsAndWhitespaces();

    // Case folding of ASCII and Latin-1 letters only, independent of the process locale.
    EString& makeUpper();
    EString& makeLower();
    EString upper() const { return EString(*this).makeUpper(); }
    EString lower() const { return EString(*this).makeLower(); }
    static wchar_t toUpper(wchar_t ch);
    static wchar_t toLower(wchar_t ch);
    static bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
    static bool isWhite(wchar_t ch);

    // Substrings, clamped to the text.
    EString left(int count) const;
    EString right(int count) const;
    EString mid(int pos, int count = -1) const;

    // Positions, -1 when not found.
    int findFirst(const EString& what, int start = 0) const;
    int findFirst(wchar_t ch, int start = 0) const;
    int findLast(const EString& what) const;
    int findLast(wchar_t ch) const;
    bool contains(const EString& what) const { return find(what) != npos; }
    bool containsNoCase(const EString& what) const;
    bool startsWith(const EString& what) const { return compare(0, what.size(), what) == 0; }
    bool endsWith(const EString& what) const;
    int compareNoCase(const EString& other) const; // <0, 0, >0
    bool equalsNoCase(const EString& other) const { return compareNoCase(other) == 0; }

    // Pieces between runs of blanks and TABs (no empty pieces).
    std::vector<EString> splitAtBlanks() const;

    // Regular expressions (ECMAScript grammar); position of the first match or -1, also -1
    // for an expression that does not compile.
    int findRegularExpression(const EString& expression, bool caseSensitive = true) const;
    int index(const ERegExpression& expression) const;

    // A numbered text of a module from the host's resources; "" for an unknown number.
    static EString loadResString(unsigned number, const EString& module);

private:
    EString& formatRaw(const wchar_t* fmt, ...);

    template <class T> static auto formatArg(std::deque<std::wstring>& keep, const T& v)
    {
        using E = std::remove_cv_t<std::remove_extent_t<T>>;
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_base_of_v<std::wstring, T>) {
            return v.c_str();
        } else if constexpr (std::is_same_v<T, std::string>) {
            keep.push_back(fromUtf8(v));
            return keep.back().c_str();
        } else if constexpr (std::is_array_v<T> && std::is_same_v<E, char>) {
            keep.push_back(fromUtf8(std::string(v)));
            return keep.back().c_str();
        } else if constexpr (std::is_array_v<T> && std::is_same_v<E, wchar_t>) {
            return static_cast<const wchar_t*>(v);
        } else if constexpr (std::is_pointer_v<T> && std::is_same_v<P, char>) {
            keep.push_back(fromUtf8(v ? std::string(v) : std::string()));
            return keep.back().c_str();
        } else if constexpr (std::is_pointer_v<T> && std::is_same_v<P, wchar_t>) {
            return static_cast<const wchar_t*>(v ? v : L"");
        } else if constexpr (std::is_same_v<T, wchar_t>) {
            return static_cast<wint_t>(v);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_same_v<T, short> ||
                             std::is_same_v<T, unsigned short> || std::is_same_v<T, signed char> ||
                             std::is_same_v<T, unsigned char>) {
            return static_cast<int>(v);
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<double>(v);
        } else if constexpr (std::is_enum_v<T>) {
            return +static_cast<std::underlying_type_t<T>>(v);
        } else {
            static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T>, "EString::format: unsupported argument");
            return v;
        }
    }
};

// Concatenation answers an EString (not a plain std::wstring).
inline EString operator+(const EString& a, const EString& b)
{
    EString r(a);
    r.append(b);
    return r;
}
inline EString operator+(const EString& a, const wchar_t* b)
{
    EString r(a);
    r.append(b ? b : L"");
    return r;
}
inline EString operator+(const wchar_t* a, const EString& b)
{
    EString r(a);
    r.append(b);
    return r;
}
inline EString operator+(const EString& a, wchar_t b)
{
    EString r(a);
    r.push_back(b);
    return r;
}
inline EString operator+(wchar_t a, const EString& b)
{
    EString r(1, a);
    r.append(b);
    return r;
}

// Prints the text as UTF-8 (test output, terminal).
std::ostream& operator<<(std::ostream& out, const EString& text);
// Test output prints the text, not its characters one by one.
void PrintTo(const EString& text, std::ostream* out);

namespace std {
template <> struct hash<EString> {
    size_t operator()(const EString& s) const noexcept { return hash<wstring>()(s); }
};
} // namespace std
