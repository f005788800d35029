/*
 * Implements a wide string on std::wstring: conversion from and to UTF-8, numbers, printf-like
 * formatting, and helpers for replacing, trimming, case and substrings. Bytes that are no valid
 * UTF-8 are carried as escape characters, which toLocalBytes turns back into the bytes and toUtf8
 * shows in hexadecimal. The get methods read a number at the start, ignore what follows it and
 * leave the value untouched when they answer false. Positions are answered as int, with -1 for not
 * found.
 */
#include <corekit/EString.h>

#include <corekit/EResources.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>
#include <limits>
#include <ostream>

namespace {

bool isBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

// Leading integer: blanks/TABs, optional sign, digits. Answers false without a digit; sets
// overflow when the magnitude does not fit 64 bits.
bool parseLeadingInteger(const std::wstring& s, bool& negative, unsigned long long& magnitude, bool& overflow)
{
    // Reads "  -12abc" as negative with magnitude 12. The sign must stand right before the digits:
    // "- 5" has no number.
    size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
        negative = s[i] == L'-';
        ++i;
    }
    magnitude = 0;
    overflow = false;
    bool digits = false;
    for (; i < s.size() && EString::isDigit(s[i]); ++i) {
        digits = true;
        unsigned d = static_cast<unsigned>(s[i] - L'0');
        // Tested before the multiplication, which would wrap round. With magnitude
        // 1844674407370955161 a next digit 5 just fits 64 bits, and a 6 sets overflow.
        if (magnitude > (ULLONG_MAX - d) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + d;
    }
    return digits;
}

template <class T> bool getSigned(const std::wstring& s, T& value)
{
    bool negative, overflow;
    unsigned long long magnitude;
    if (!parseLeadingInteger(s, negative, magnitude, overflow) || overflow)
        return false;
    using L = std::numeric_limits<T>;
    if (negative) {
        // The negative range reaches one further than the positive: for a short, 32768 is allowed
        // here and gives -32768.
        if (magnitude > static_cast<unsigned long long>(L::max()) + 1ULL)
            return false;
        // The lowest long long has magnitude 2^63, which no long long can hold as a positive
        // value. Negating magnitude - 1 and then taking off 1 stays in range; 0 is handled apart
        // because magnitude - 1 would wrap.
        value = magnitude == 0 ? T(0) : static_cast<T>(-static_cast<long long>(magnitude - 1) - 1);
    } else {
        if (magnitude > static_cast<unsigned long long>(L::max()))
            return false;
        value = static_cast<T>(magnitude);
    }
    return true;
}

template <class T> bool getUnsigned(const std::wstring& s, T& value)
{
    bool negative, overflow;
    unsigned long long magnitude;
    if (!parseLeadingInteger(s, negative, magnitude, overflow) || overflow)
        return false;
    // "-0" is accepted as 0, while "-1" is refused and not wrapped to a large number.
    if (negative && magnitude != 0)
        return false;
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
        return false;
    value = static_cast<T>(magnitude);
    return true;
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Surrogates and values beyond U+10FFFF have no UTF-8 form and are written as the replacement
    // character U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The lead byte takes the top 4 bits and the two bytes after it 6 bits each: U+20AC gives
        // E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

EString EString::fromUtf8(const std::string& utf8)
{
    EString out;
    // Each byte gives at most one character, so this is room enough.
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            out += static_cast<wchar_t>(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            // A byte that cannot start a sequence, such as a lone 0x80, becomes 0xDC80. Valid
            // UTF-8 never decodes to this surrogate range, so an escape cannot be mistaken for a
            // decoded character.
            out += static_cast<wchar_t>(0xDC00 + c);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            // Each continuation byte adds 6 bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29,
            // which is 0xE9.
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Over-long forms, surrogates and code points beyond U+10FFFF are no valid UTF-8: their
        // first byte is escaped, and the bytes after it are read anew.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 would decode to 0, which is below the minimum 0x80 for two bytes; it ends as the
        // two escapes 0xDCC0 and 0xDC80.
        if (!ok || cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += static_cast<wchar_t>(0xDC00 + c);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += len;
    }
    return out;
}

std::string EString::toUtf8() const
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size());
    for (wchar_t ch : *this) {
        const int byte = escapedByte(ch);
        if (byte < 0) {
            appendUtf8(out, static_cast<char32_t>(ch));
            continue;
        }
        // The byte E9 is shown as the four characters \xE9. This is for reading: fromUtf8 does not
        // turn them back into the byte, so use toLocalBytes where the exact bytes matter.
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

std::string EString::toLocalBytes() const
{
    std::string out;
    out.reserve(size());
    for (wchar_t ch : *this) {
        const int byte = escapedByte(ch);
        // Undoes fromUtf8: an escaped byte goes out as the single byte it came from, and other
        // characters as UTF-8.
        if (byte < 0)
            appendUtf8(out, static_cast<char32_t>(ch));
        else
            out += static_cast<char>(byte);
    }
    return out;
}

bool EString::holdsEscapedBytes() const
{
    // When this answers false, toUtf8 and toLocalBytes give the same bytes.
    return std::any_of(begin(), end(), [](wchar_t ch) { return escapedByte(ch) >= 0; });
}

std::ostream& operator<<(std::ostream& out, const EString& text) { return out << text.toUtf8(); }

void PrintTo(const EString& text, std::ostream* out) { *out << "L\"" << text.toUtf8() << "\""; }

// ---------------------------------------------------------------- numbers

bool EString::get(int& value) const { return getSigned(*this, value); }
bool EString::get(short& value) const { return getSigned(*this, value); }
bool EString::get(long& value) const { return getSigned(*this, value); }
bool EString::get(long long& value) const { return getSigned(*this, value); }
bool EString::get(unsigned short& value) const { return getUnsigned(*this, value); }
bool EString::get(unsigned& value) const { return getUnsigned(*this, value); }
bool EString::get(unsigned long& value) const { return getUnsigned(*this, value); }

bool EString::get(double& value) const
{
    size_t i = 0;
    while (i < size() && isBlank((*this)[i]))
        ++i;
    // The number is copied into plain characters because std::from_chars takes neither leading
    // blanks nor a plus sign. It also ignores the locale, so the decimal sign is always a point.
    std::string ascii;
    if (i < size() && ((*this)[i] == L'+' || (*this)[i] == L'-')) {
        if ((*this)[i] == L'-')
            ascii += '-';
        ++i;
    }
    bool digits = false;
    while (i < size() && isDigit((*this)[i])) {
        ascii += static_cast<char>((*this)[i++]);
        digits = true;
    }
    if (i < size() && (*this)[i] == L'.') {
        size_t j = i + 1;
        std::string frac;
        while (j < size() && isDigit((*this)[j]))
            frac += static_cast<char>((*this)[j++]);
        // "5." and ".5" are both numbers; a point with no digit on either side is not.
        if (digits || !frac.empty()) {
            ascii += '.';
            ascii += frac;
            digits = true;
            i = j;
        }
    }
    if (!digits)
        return false;
    if (i < size() && ((*this)[i] == L'e' || (*this)[i] == L'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < size() && ((*this)[j] == L'+' || (*this)[j] == L'-'))
            exp += static_cast<char>((*this)[j++]);
        bool expDigits = false;
        while (j < size() && isDigit((*this)[j])) {
            exp += static_cast<char>((*this)[j++]);
            expDigits = true;
        }
        // An "e" without digits after it is no exponent but text behind the number: "2em" reads as
        // 2.
        if (expDigits)
            ascii += exp;
    }
    double parsed = 0;
    auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    // A number outside the range of double, such as 1e999, is refused and not turned into
    // infinity.
    if (res.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool EString::get(bool& value) const
{
    long long number;
    // Numbers come first, so "2" and "-1" are true and "0 x" is false. A number too large for 64
    // bits fails here and is no word either, so the answer is false.
    if (getSigned(*this, number)) {
        value = number != 0;
        return true;
    }
    EString word(*this);
    word.trim();
    if (word.equalsNoCase(L"true")) {
        value = true;
        return true;
    }
    if (word.equalsNoCase(L"false")) {
        value = false;
        return true;
    }
    return false;
}

EString& EString::set(bool value) { return assign(value ? L"1" : L"0"), *this; }
EString& EString::set(int value) { return assign(std::to_wstring(value)), *this; }
EString& EString::set(unsigned value) { return assign(std::to_wstring(value)), *this; }
EString& EString::set(long value) { return assign(std::to_wstring(value)), *this; }
EString& EString::set(unsigned long value) { return assign(std::to_wstring(value)), *this; }
EString& EString::set(long long value) { return assign(std::to_wstring(value)), *this; }
EString& EString::set(wchar_t ch) { return assign(1, ch), *this; }
EString& EString::set(char ch)
{
    // A control value (below 32, such as a code number kept in a char) is written as its
    // decimal digits; any other char as itself.
    const unsigned char value = static_cast<unsigned char>(ch);
    if (value < 32)
        return set(static_cast<int>(value));
    // By way of unsigned char, a byte of 128 or more becomes the character of that number, 0xE9
    // for example, and not a negative value.
    return assign(1, static_cast<wchar_t>(value)), *this;
}

EString& EString::set(double value)
{
    // get(double) does not read "nan", "inf" or "-inf" back.
    if (std::isnan(value))
        return assign(L"nan"), *this;
    if (std::isinf(value))
        return assign(value < 0 ? L"-inf" : L"inf"), *this;
    // Handled apart so that negative zero gives "0" and not "-0".
    if (value == 0)
        return assign(L"0"), *this;
    char buf[400];
    const double magnitude = std::fabs(value);
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so 0.1 gives "0.1". Middle magnitudes are written without an exponent; beyond them, 1e20
    // gives "1e+20".
    const auto fmt = (magnitude >= 1e-4 && magnitude < 1e15) ? std::chars_format::fixed : std::chars_format::general;
    auto res = std::to_chars(buf, buf + sizeof buf, value, fmt);
    clear();
    for (const char* p = buf; p != res.ptr; ++p)
        push_back(static_cast<wchar_t>(*p));
    return *this;
}

// ---------------------------------------------------------------- format

EString& EString::formatRaw(const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    formatV(fmt, args);
    va_end(args);
    return *this;
}

EString& EString::formatV(const wchar_t* fmt, va_list args)
{
    // Texts are wide: "%s" and "%c" become "%ls" and "%lc" for the C library.
    std::wstring wide;
    // A null format counts as an empty one.
    for (const wchar_t* p = fmt ? fmt : L""; *p; ++p) {
        wide += *p;
        if (*p != L'%')
            continue;
        ++p;
        if (*p == L'%') {
            wide += *p;
            continue;
        }
        // "%-5s" becomes "%-5ls", while "%hs" and "%ls" keep the length they state.
        bool hasLength = false;
        // The test of *p must come first: wcschr also finds the terminating zero of its list, and
        // the loop would run past the end of the format.
        while (*p && std::wcschr(L"-+ #0123456789.*hlLqjzt", *p)) {
            if (std::wcschr(L"hlLqjzt", *p))
                hasLength = true;
            wide += *p++;
        }
        // The format ended within a directive. Leaving here matters, since the ++p of the outer
        // loop would step over the terminator.
        if (!*p)
            break;
        if ((*p == L's' || *p == L'c') && !hasLength)
            wide += L'l';
        wide += *p;
    }
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list copy;
        // vswprintf uses up its argument list, so each try needs a fresh copy.
        va_copy(copy, args);
        int n = std::vswprintf(buffer.data(), buffer.size(), wide.c_str(), copy);
        va_end(copy);
        // Unlike vsnprintf, vswprintf does not tell the length it needs: a negative answer can
        // mean a short buffer or another error, so the only way on is a larger buffer.
        if (n >= 0) {
            assign(buffer.data(), static_cast<size_t>(n));
            return *this;
        }
        // The buffer grows fourfold from 256 to 2^24 characters. If the last size fails as well,
        // the string is left empty.
        if (buffer.size() >= (1u << 24)) {
            clear();
            return *this;
        }
        buffer.resize(buffer.size() * 4);
    }
}

// ---------------------------------------------------------------- replace, trim

int EString::replaceSubstr(const EString& pattern, const EString& value, bool, bool)
{
    // An empty pattern would match at each position, and with an empty value the loop would never
    // move on.
    if (pattern.empty())
        return 0;
    int count = 0;
    size_t pos = 0;
    while ((pos = find(pattern, pos)) != npos) {
        replace(pos, pattern.size(), value);
        // Goes on behind the inserted value, so a value that holds the pattern is not replaced
        // again: "a" to "aa" in "aba" gives "aabaa" and a count of 2.
        pos += value.size();
        ++count;
    }
    return count;
}

bool EString::replaceFirst(const EString& pattern, const EString& value)
{
    size_t pos = pattern.empty() ? npos : find(pattern);
    if (pos == npos)
        return false;
    replace(pos, pattern.size(), value);
    return true;
}

bool EString::eraseFirst(const EString& pattern) { return replaceFirst(pattern, EString()); }

// Wider than isBlank, which takes just the space and the TAB: trimming removes line breaks too,
// while splitAtBlanks keeps them within a part.
bool EString::isWhite(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n' || ch == L'\v' || ch == L'\f';
}

EString& EString::trimLeft()
{
    size_t i = 0;
    while (i < size() && isWhite((*this)[i]))
        ++i;
    erase(0, i);
    return *this;
}

EString& EString::trimRight()
{
    size_t n = size();
    while (n > 0 && isWhite((*this)[n - 1]))
        --n;
    resize(n);
    return *this;
}

EString& EString::trim() { return trimRight().trimLeft(); }

EString& EString::removeLineFeedsAndWhitespaces()
{
    // Removes white characters between words as well, so "a b" becomes "ab". remove_if only moves
    // the kept characters forward; erase cuts off the rest.
    erase(std::remove_if(begin(), end(), [](wchar_t ch) { return isWhite(ch); }), end());
    return *this;
}

// ---------------------------------------------------------------- case

wchar_t EString::toUpper(wchar_t ch)
{
    if (ch >= L'a' && ch <= L'z')
        return static_cast<wchar_t>(ch - 32);
    // The Latin-1 letters also lie 32 apart. 0xF7 is the division sign amid them, and 0xDF and
    // 0xFF stay as they are because their capitals lie outside Latin-1.
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)
        return static_cast<wchar_t>(ch - 32);
    return ch;
}

wchar_t EString::toLower(wchar_t ch)
{
    if (ch >= L'A' && ch <= L'Z')
        return static_cast<wchar_t>(ch + 32);
    // The counterpart of toUpper; here 0xD7, the multiplication sign, is the one that is no
    // letter.
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
        return static_cast<wchar_t>(ch + 32);
    return ch;
}

EString& EString::makeUpper()
{
    for (wchar_t& ch : *this)
        ch = toUpper(ch);
    return *this;
}

EString& EString::makeLower()
{
    for (wchar_t& ch : *this)
        ch = toLower(ch);
    return *this;
}

int EString::compareNoCase(const EString& other) const
{
    size_t n = std::min(size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        // The order is that of the capitals, so "_" (0x5F) comes after "a", which is compared as
        // "A" (0x41).
        wchar_t a = toUpper((*this)[i]), b = toUpper(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With equal beginnings, the shorter text comes first.
    return size() == other.size() ? 0 : (size() < other.size() ? -1 : 1);
}

bool EString::containsNoCase(const EString& what) const { return upper().find(what.upper()) != npos; }

bool EString::endsWith(const EString& what) const
{
    // The size is tested first, as the subtraction would wrap for a longer text and compare would
    // throw. An empty text ends any string.
    return what.size() <= size() && compare(size() - what.size(), what.size(), what) == 0;
}

// ---------------------------------------------------------------- substrings

EString EString::left(int count) const
{
    if (count <= 0)
        return EString();
    return EString(substr(0, static_cast<size_t>(count)));
}

EString EString::right(int count) const
{
    if (count <= 0)
        return EString();
    // Limited by hand because the start is calculated from it: right(3) of "ab" gives "ab", where
    // 2 - 3 would wrap.
    size_t n = std::min(size(), static_cast<size_t>(count));
    return EString(substr(size() - n));
}

EString EString::mid(int pos, int count) const
{
    // A negative position is raised to 0 without shortening the count: mid(-2, 3) of "abcd" gives
    // "abc".
    if (pos < 0)
        pos = 0;
    // substr throws for a position beyond the end, so that case is answered here.
    if (static_cast<size_t>(pos) >= size() || count == 0)
        return EString();
    // A negative count means the rest of the text.
    return EString(substr(static_cast<size_t>(pos), count < 0 ? npos : static_cast<size_t>(count)));
}

int EString::findFirst(const EString& what, int start) const
{
    if (start < 0)
        start = 0;
    // A start beyond the end finds nothing and gives -1, even for an empty text.
    size_t pos = find(what, static_cast<size_t>(start));
    return pos == npos ? -1 : static_cast<int>(pos);
}

int EString::findFirst(wchar_t ch, int start) const
{
    if (start < 0)
        start = 0;
    size_t pos = find(ch, static_cast<size_t>(start));
    return pos == npos ? -1 : static_cast<int>(pos);
}

int EString::findLast(const EString& what) const
{
    size_t pos = rfind(what);
    return pos == npos ? -1 : static_cast<int>(pos);
}

int EString::findLast(wchar_t ch) const
{
    size_t pos = rfind(ch);
    return pos == npos ? -1 : static_cast<int>(pos);
}

std::vector<EString> EString::splitAtBlanks() const
{
    std::vector<EString> parts;
    size_t i = 0;
    while (i < size()) {
        while (i < size() && isBlank((*this)[i]))
            ++i;
        size_t start = i;
        while (i < size() && !isBlank((*this)[i]))
            ++i;
        // After trailing blanks start stands at the end, and no empty part is added. Runs of
        // blanks count as one separator: " a  b " gives "a" and "b".
        if (i > start)
            parts.emplace_back(substr(start, i - start));
    }
    return parts;
}

EString EString::loadResString(unsigned number, const EString& module) { return EResources::load(number, module); }
