/*
 * Converts between Windows-1252 bytes and wide characters. Decoding looks each byte up in a table
 * that is built at compile time from kHigh; encoding searches kHigh the other way round and
 * answers '?' for a character the code page lacks. An undefined byte stands for the character of
 * the same value in both directions, so any byte comes back unchanged after decoding and encoding.
 */
#include <sysio/ECodePage.h>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined.
constexpr wchar_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The character of every byte, for decoding whole lines with one look-up per byte.
struct DecodeTable {
    wchar_t ch[256];
    constexpr DecodeTable() : ch()
    {
        // Byte 0x80 becomes 0x20AC, 0x81 stays 0x81 because its place in kHigh is 0, and 0x41
        // stays 0x41.
        for (int b = 0; b < 256; ++b)
            ch[b] = (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) ? kHigh[b - 0x80] : static_cast<wchar_t>(b);
    }
};
constexpr DecodeTable kDecode;
} // namespace

wchar_t ECodePage::decode1252(unsigned char byte) { return kDecode.ch[byte]; }

EString ECodePage::decode1252(const std::string& bytes)
{
    EString out;
    appendDecoded1252(out, bytes.data(), bytes.size());
    return out;
}

void ECodePage::appendDecoded1252(EString& out, const char* bytes, size_t count)
{
    // The old length is taken before the text grows, so that the new characters go behind those
    // already there.
    const size_t at = out.size();
    out.resize(at + count);
    wchar_t* to = &out[0] + at;
    // Read as unsigned: a plain char above 0x7F may be negative and would point before the table.
    const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < count; ++i)
        to[i] = kDecode.ch[from[i]];
}

unsigned char ECodePage::encode1252(wchar_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    // The character 0x20AC is found at i = 0 and gives 0x80; 0x81 fits the undefined place i = 1.
    // The character 0x80 fits nowhere, as its place is taken by 0x20AC, and becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == 0 ? ch == static_cast<wchar_t>(0x80 + i) : kHigh[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string ECodePage::encode1252(const EString& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text)
        out += static_cast<char>(encode1252(ch));
    return out;
}
