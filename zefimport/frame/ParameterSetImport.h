/*
 * Couples the shared parameter file reading with a target set that readFile fills record by record
 * through take.
 */
#pragma once

#include "frame/ParameterFileReader.h"

class ZefV5GetParameterSet;

// Reads an old parameter set ("*.LG*") into a ZefV5GetParameterSet.
class ParameterSetImport : public ParameterFileReader {
public:
    ParameterSetImport(const EFileName& fileName, ZefV5GetParameterSet& target);
    ParameterSetImport(const ParameterSetImport& other) = delete;
    ~ParameterSetImport() override;

    EString getClassName() const override { return L"ParameterSetImport"; }

protected:
    bool take(ZefEntry& entry) override;

private:
    // Not owned: the set must outlive this reader.
    ZefV5GetParameterSet& m_target;
};
