#pragma once
// The formats the device-tag and name parsers start with: the host object type and the name
// format of each kind of parser, and the hierarchy levels every parser knows before a project
// sets its own.

#include <cstddef>
#include <cstdint>
#include <vector>

enum class ZefNameParserKind {
    Device,
    FluidDevice,
    Distributor,
    LocationBox,
    Cable,
    Terminal,
    InterruptionPoint,
};

struct ZefNameParserFormatRow {
    ZefNameParserKind kind;
    std::uint16_t objectType;
    std::uint16_t nameFormat[11];
    unsigned char count; // 0: the parser keeps the host's default name format
};

extern const ZefNameParserFormatRow g_zefNameParserFormatTable[];
extern const std::size_t g_zefNameParserFormatTableSize;

// The row of a kind of parser (every kind has one).
const ZefNameParserFormatRow& zefNameParserFormat(ZefNameParserKind kind);
std::vector<std::uint16_t> zefNameFormatOf(const ZefNameParserFormatRow& row);

// Hierarchy levels a parser is built with: plant 10002, location 10004, fluid installation
// number 10005.
struct ZefParserHierarchyRow {
    std::uint16_t elementId;
    std::uint16_t levels[6];
    unsigned char count;
};

extern const ZefParserHierarchyRow g_zefParserHierarchyTable[];
extern const std::size_t g_zefParserHierarchyTableSize;
