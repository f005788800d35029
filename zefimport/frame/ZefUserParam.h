#pragma once

#include "frame/ZefBaseParam.h"

#include <memory>

// Old parameters whose mapped targets are user settings of the global settings tree.
// The module fills them while it reads the mapping list; writing them is the host's
// call (import).
class ZefUserParam : public ZefBaseParam {
public:
    ZefUserParam() = default;
    ZefUserParam(const ZefUserParam& other) = default;
    ZefUserParam& operator=(const ZefUserParam& other) = default;
    ~ZefUserParam() override;

    EString getClassName() const override { return L"ZefUserParam"; }

    static std::unique_ptr<ZefUserParam> createObject();
    // Writes every entry in ascending number; answers the answer of the last entry
    // (true for an empty set).
    bool import();
};
