#pragma once

#include "devices/ZefStripData.h"

class ZefProject;

// The data of a plug: its flags and text, and its plug type (record 108000), whose definition
// in the project's plug catalogue gives the plug's pin templates.
class ZefPlugData : public ZefStripData {
public:
    ZefPlugData() : ZefStripData(ZefStripDataKind::Plug) {}
    ZefPlugData(const ZefPlugData&) = default;
    ZefPlugData& operator=(const ZefPlugData&) = default;
    ~ZefPlugData() override = default;

    EString getClassName() const override { return L"ZefPlugData"; }
    const EString& getPlugType() const { return m_sPlugType; }

    // Writes the flags and the text, and the pin templates of the plug type when the project's
    // plug catalogue knows it. Takes the records it writes from the values the owner read: a plug
    // type the catalogue does not know is not taken, so the owner names it.
    void storeImportedData(DMFunctionHandle& hFunction, const ZefProject* pProject, ZefRecordsRead& recordsRead) const;

protected:
    void takeField(ZefStripRecordRole role, const ZefEntry& entry) override;

private:
    EString m_sPlugType;
};
