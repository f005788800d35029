#pragma once

#include "devices/ZefDeviceDesignation.h"
#include "document/ZefBaseComponent.h"

#include <memory>

// A mounting-plate caption (symbol number -104): names a form (a mounting-plate
// layout) that is placed at the component's position as a host group reference, and on a
// page is registered as a placed form under the device tag it carries.
class ZefMountingPlateCaption : public ZefBaseComponent {
public:
    explicit ZefMountingPlateCaption(ZefBaseDocument* pDocument);
    ZefMountingPlateCaption(const ZefMountingPlateCaption& other);
    ZefMountingPlateCaption& operator=(const ZefMountingPlateCaption& other);
    ~ZefMountingPlateCaption() override;

    static std::unique_ptr<ZefMountingPlateCaption> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefMountingPlateCaption"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    const ZefDeviceDesignation& getDeviceDesignation() const { return m_designation; }
    int getValue(int i) const { return (i >= 0 && i < 5) ? m_aiValues[i] : 0; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    ZefDeviceDesignation m_designation;  // the device tag of the caption (records 10, 853)
    int m_aiValues[5] = {0, 0, 0, 0, 0}; // record 204 values 0 to 4, kept with the caption
    EString m_formFileName;              // record 204 value 5
};
