#include "devices/ZefCableChainTextTable.h"

#include "frame/ZefPropertyId.h"

// Device tag, the second device-tag text, cable type, second value, wire count with
// cross-section, cable text and description.
const ZefCableChainTextRow g_zefCableChainTextTable[] = {
    {ZefPropertyId::DeviceTag, 400},
    {ZefPropertyId::DisplayedText20300, 440},
    {ZefPropertyId::CableType, 514},
    {ZefPropertyId::CableSecondValue, 514},
    {ZefPropertyId::CableWireCountAndCrossSection, 514},
    {ZefPropertyId::CableText, 514},
    {ZefPropertyId::CableDescription, 514},
};
const std::size_t g_zefCableChainTextTableSize = sizeof(g_zefCableChainTextTable) / sizeof(g_zefCableChainTextTable[0]);
