#pragma once

#include "devices/ZefStripRecordTable.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"

class DMFunctionHandle;
class ZefRecordsRead;

// The row of record 95 in the table of a terminal strip's or plug's definition text: its flags.
constexpr ZefReaderRow stripFlagsRow()
{
    return written(95)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note("the flags of the strip or plug: 20851 and 20853 for the cleared second and third");
}

// What terminal strips and plugs have in common: four flags (record 95; the second and the
// third say whether the strip's terminals get bridges and whether the strip is shown as a
// whole), and the strip's or plug's text. ZefTerminalStripData and ZefPlugData add their own.
class ZefStripData : public ZefBaseObject {
public:
    ZefStripData(const ZefStripData&) = default;
    ZefStripData& operator=(const ZefStripData&) = default;
    ~ZefStripData() override = default;

    // The records of the strip's or plug's data (the strip record table); false for others.
    bool addEntry(ZefEntry& entry) override;

    // Flag 1 to 4 (true until record 95 clears it).
    bool getFlag(int iFlag) const { return iFlag >= 1 && iFlag <= 4 && m_abFlags[iFlag - 1]; }
    const EString& getText() const { return m_sText; }

protected:
    explicit ZefStripData(ZefStripDataKind kind) : m_kind(kind) {}
    // A record of the kind's own (count or plug type).
    virtual void takeField(ZefStripRecordRole role, const ZefEntry& entry) = 0;
    // 20851 and 20853 for the cleared second and third flag; 20806 the text when there is one.
    // Takes the records it writes from the values the owner read.
    void storeFlagsAndText(DMFunctionHandle& hFunction, ZefRecordsRead& recordsRead) const;

private:
    ZefStripDataKind m_kind;
    bool m_abFlags[4] = {true, true, true, true};
    EString m_sText;
};
