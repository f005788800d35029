#pragma once
// Old text files are single-byte Windows-1252 text: each byte is one character.

#include <corekit/EString.h>

#include <string>

class ECodePage {
public:
    // The character of one byte: 0x80-0x9F per the code page (0x95 is U+2022), the five bytes
    // the code page leaves undefined and every other byte as the same code point.
    static wchar_t decode1252(unsigned char byte);
    static EString decode1252(const std::string& bytes);
    // Decodes count bytes and appends them to out (no allocation when out has the room).
    static void appendDecoded1252(EString& out, const char* bytes, size_t count);
    // The byte of a character; '?' for a character the code page cannot hold.
    static unsigned char encode1252(wchar_t ch);
    static std::string encode1252(const EString& text);
};
