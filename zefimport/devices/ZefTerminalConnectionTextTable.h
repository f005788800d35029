#pragma once
// The four connection texts of a terminal ("first flag|second flag|letter", such as 1|0|A):
// the property each one is written to, and the fixed values of terminals on terminal-diagram
// pages (old page type 20).

#include <cstddef>
#include <cstdint>

struct ZefTerminalConnectionTextRow {
    std::uint16_t propertyId;
    std::int16_t index;
    bool bFixedFirstFlag; // on a terminal diagram page
    wchar_t cFixedLetter; // on a terminal diagram page
};

extern const ZefTerminalConnectionTextRow g_zefTerminalConnectionTextTable[];
extern const std::size_t g_zefTerminalConnectionTextTableSize;
