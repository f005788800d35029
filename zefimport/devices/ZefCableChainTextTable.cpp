#include "devices/ZefCableChainTextTable.h"

// Device tag, the second device-tag text, cable type, second value, wire count with
// cross-section, cable text and description.
const ZefCableChainTextRow g_zefCableChainTextTable[] = {
    {20010, 400}, {20300, 440}, {20040, 514}, {20041, 514}, {20071, 514}, {20044, 514}, {20045, 514},
};
const std::size_t g_zefCableChainTextTableSize = sizeof(g_zefCableChainTextTable) / sizeof(g_zefCableChainTextTable[0]);
