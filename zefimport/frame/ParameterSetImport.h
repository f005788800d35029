#pragma once

#include "frame/BaseParser.h"

class ZefV5GetParameterSet;

// Reads an old parameter set ("*.LG*") into a ZefV5GetParameterSet.
class ParameterSetImport : public BaseParser {
public:
    ParameterSetImport(const EFileName& fileName, ZefV5GetParameterSet& target);
    ParameterSetImport(const ParameterSetImport& other) = delete;
    ~ParameterSetImport() override;

    EString getClassName() const override { return L"ParameterSetImport"; }

    bool readFile();

protected:
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) override;

private:
    ZefV5GetParameterSet& m_target;
};
