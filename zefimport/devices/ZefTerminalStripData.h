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

    // The strip's records; for its count (record 107001) also where it was read.
    bool addEntry(ZefEntry& entry) override;

    // Writes the flags and the text, and one terminal template per terminal (numbered from 1
    // in property 20030) when the company maps terminals to a function definition. A count
    // above s_iMaxTerminalCount gives no templates; reportDamagedCount says so.
    // Takes the records it writes from the values the owner read.
    void storeImportedData(DMFunctionHandle& hFunction, ZefRecordsRead& recordsRead) const;
    // Warning 1080 for a count above s_iMaxTerminalCount, once the strip function has its
    // names: it names the strip by its full name, else by its visible name, else (a strip
    // without a name) by the line and file its count was read from.
    void reportDamagedCount(const DMFunctionHandle& hFunction) const;

protected:
    void takeField(ZefStripRecordRole role, const ZefEntry& entry) override;

private:
    int m_iTerminalCount = 0;
    int m_iCountLine = 0; // the line of record 107001
    EString m_sCountFile; // the file it stands in (its name)
};
