#pragma once

#include "frame/ZefBaseParam.h"

#include <memory>

// Old parameters whose mapped targets are station settings of the global settings
// tree. The module fills them while it reads the mapping list; writing them is the
// host's call (import).
class ZefStationParam : public ZefBaseParam {
public:
    ZefStationParam() = default;
    ZefStationParam(const ZefStationParam& other) = default;
    ZefStationParam& operator=(const ZefStationParam& other) = default;
    ~ZefStationParam() override;

    EString getClassName() const override { return L"ZefStationParam"; }

    static std::unique_ptr<ZefStationParam> createObject();
    // Writes every entry in ascending number; answers the answer of the last entry
    // (true for an empty set).
    bool import();
};
