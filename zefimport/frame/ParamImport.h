#pragma once

#include "frame/ParameterFileReader.h"

class ZefBaseParam;

// Reads an old parameter file (such as "projekt.v5s") into a parameter set: record 1200
// carries the version and brings in the mapping list "PROJECT_SETTINGS"; every other
// record is one parameter. readFile is false also when the version is above 5700.
class ParamImport : public ParameterFileReader {
public:
    ParamImport(const EFileName& fileName, ZefBaseParam& target);
    ParamImport(const ParamImport& other) = delete;
    ~ParamImport() override;

    EString getClassName() const override { return L"ParamImport"; }

protected:
    bool take(ZefEntry& entry) override;

private:
    ZefBaseParam& m_target;
};
