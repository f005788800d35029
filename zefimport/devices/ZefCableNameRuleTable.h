#pragma once
// What the cable name parser does with a cable name part under each cable name format of the
// project (ZefDeviceDesignation::ECableNameFormat).

#include <cstddef>

enum class ZefCableNameRule {
    ModeOff,           // special cable mode off
    ReportAndModeOff,  // the format cannot hold a cable name part: trace one that is there, mode off
    DestinationsKind1, // mode on when the name has destinations (kind 1)
    DestinationsKind2, // the same, and the destination separator after the first "-" counts (kind 2)
};

struct ZefCableNameRuleRow {
    int format;
    ZefCableNameRule rule;
};

extern const ZefCableNameRuleRow g_zefCableNameRuleTable[];
extern const std::size_t g_zefCableNameRuleTableSize;

// The rule of a format; a format without a row switches the mode off.
ZefCableNameRule zefCableNameRule(int format);
