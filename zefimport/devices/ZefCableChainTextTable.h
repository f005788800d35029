#pragma once
// The property texts of a cable whose texts are not laid out as one block: seven texts in a
// chain, each showing one property on its layer; the first carries the docking and every
// further one follows the one before it.

#include <cstddef>
#include <cstdint>

struct ZefCableChainTextRow {
    std::uint16_t propertyId;
    short layer;
};

extern const ZefCableChainTextRow g_zefCableChainTextTable[];
extern const std::size_t g_zefCableChainTextTableSize;
