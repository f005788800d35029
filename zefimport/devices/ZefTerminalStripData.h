#pragma once

#include "devices/ZefStripData.h"

// The data of a terminal strip: its flags and text, and its number of terminals (record
// 107001), which become function templates of the strip.
class ZefTerminalStripData : public ZefStripData {
public:
    // The largest number of terminals a strip can have; a larger count is taken as damaged.
    static constexpr int s_iMaxTerminalCount = 32767;

    ZefTerminalStripData() : ZefStripData(ZefStripDataKind::Strip) {}
    ZefTerminalStripData(const ZefTerminalStripData&) = default;
    ZefTerminalStripData& operator=(const ZefTerminalStripData&) = default;
    ~ZefTerminalStripData() override = default;

    EString getClassName() const override { return L"ZefTerminalStripData"; }

    // Writes the flags and the text, and one terminal template per terminal (numbered from 1
    // in property 20030) when the company maps terminals to a function definition.
    void storeImportedData(DMFunctionHandle& hFunction) const;

protected:
    void takeField(ZefStripRecordRole role, const EString& field) override;

private:
    int m_iTerminalCount = 0;
};
