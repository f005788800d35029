#include "document/ZefMountingPlateCaption.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefPageLink.h"
#include "frame/ZefEntry.h"

#include <projmodel/DMGroupReference.h>
#include <sysio/EFileName.h>

ZefMountingPlateCaption::ZefMountingPlateCaption(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefMountingPlateCaption::ZefMountingPlateCaption(const ZefMountingPlateCaption& other) = default;
ZefMountingPlateCaption& ZefMountingPlateCaption::operator=(const ZefMountingPlateCaption& other) = default;
ZefMountingPlateCaption::~ZefMountingPlateCaption() = default;

std::unique_ptr<ZefMountingPlateCaption> ZefMountingPlateCaption::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefMountingPlateCaption>(pDocument);
}

bool ZefMountingPlateCaption::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() == 204) {
        for (int i = 0; i < 5; ++i)
            m_aiValues[i] = entry.getFieldInt(i);
        m_formFileName = entry.getField(5);
        return true;
    }
    return m_designation.addEntry(entry);
}

bool ZefMountingPlateCaption::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMGroupReferenceHandle hReference = DMGroupReference::create(ulDatabaseId, false, Q7_CREATE_LAST);
    ZefBaseDocument* pDocument = getActualDocument();
    if (!hReference.isValid() || !pDocument)
        return true;
    DmgGroupHandle hGroup = handle_cast<DmgGroupHandle>(hReference);
    DmgDocumentHandle(hDocument).addMember(hReference, false, true);
    DmgGroup::enableCache(false);
    EPoint position;
    pDocument->computeSzPos(*this, position);
    hReference.setLocation(position);
    const EFileName formFile(m_formFileName);
    hReference.setDocumentationType(ZefPageLink::getDocumentTypeFromExtension(formFile));
    hReference.setFormName(formFile.getFileName(false));
    // The placed form is known by the full device tag, or by the visible one when the
    // caption has no full tag.
    const EString& name =
        m_designation.getRealBmk().isEmpty() ? m_designation.getVisibleBmk() : m_designation.getRealBmk();
    ZefPageLink::addPlacedForm(pDocument, hReference, hGroup, name);
    return true;
}
