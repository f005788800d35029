#pragma once

#include "frame/BaseParser.h"

class ZefBaseParam;

// Reads an old parameter file (such as "projekt.v5s") into a parameter set: record 1200
// carries the version and brings in the mapping list "PROJECT_SETTINGS"; every other
// record is one parameter.
class ParamImport : public BaseParser {
public:
    ParamImport(const EFileName& fileName, ZefBaseParam& target);
    ParamImport(const ParamImport& other) = delete;
    ~ParamImport() override;

    EString getClassName() const override { return L"ParamImport"; }

    // The process pass (no progress object is attached); false when the file cannot be
    // read or its version is above 5700.
    bool readFile();

protected:
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) override;

private:
    ZefBaseParam& m_target;
};
