#pragma once

#include <corekit/EString.h>

#include <cstdint>

// One old parameter: the setting type its mapping gives (0 while it has none), the
// value text as read from the file, and the host setting that receives it (empty
// while it has no mapping).
struct ZEFPARAMDATA {
    std::uint16_t type = 0;
    EString value;
    EString target;

    ZEFPARAMDATA() = default;
    ZEFPARAMDATA(std::uint16_t t, const EString& v, const EString& tgt) : type(t), value(v), target(tgt) {}
};
