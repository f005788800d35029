#pragma once
// How an old text names protective earth: the letters "PE" (upper case) or the old
// generation's protective-earth sign, the private-use character U+E001. Plug pins, the
// visible tags and potential texts of device end terminals all ask the same. The old files
// themselves write "PE" as one byte, which their readers spell out.

#include <corekit/EString.h>

class ZefProtectiveEarth {
public:
    // True when the text holds "PE" or the protective-earth sign anywhere.
    static bool isNamedIn(const EString& text);

    // The byte 207 (0xCF) that stands for "PE" in the old generation's exchange and catalogue
    // files.
    static constexpr wchar_t s_cFileMark = 207;
    // Writes each such byte of a line read from such a file as the letters "PE".
    static void spellOutFileMarks(EString& line);
};
