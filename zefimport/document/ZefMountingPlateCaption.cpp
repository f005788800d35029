/*
 * Turns a mounting plate caption into a group reference that places a form on the page. addEntry
 * gathers the form's file name from record 204 and passes records that neither it nor the base
 * class takes to the designation. importComponent then creates and places the reference, sets its
 * form, and registers it with ZefPageLink under the device tag where the document places forms.
 * Along the way it keeps account of which records found a place.
 */
#include "document/ZefMountingPlateCaption.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefPageLink.h"
#include "frame/ZefEntry.h"

#include <projmodel/DMGroupReference.h>
#include <sysio/EFileName.h>

namespace {

using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    written(204)
        .field(5)
        .unreadFields(0, 4)
        .unreadZeroNoValue()
        .oneValue()
        .naming(What::Form)
        .note("value 5: the form placed as a group reference (its file name without folder, and the documentation type "
              "of its extension); values 0 to 4 are read by no step: 0 in the projects the old program wrote, which "
              "is no value; another is named"),
    written(853).oneValue().naming(What::DeviceTag).note("the full device tag: on a page the name of the placed form"),
    written(10)
        .oneValue()
        .naming(What::DeviceTag)
        .note("the visible device tag: on a page the name of the placed form when the caption has no full tag; "
              "beside a full tag it has no place"),
    written(109004).oneValue().naming(What::DeviceTag).note("a cable's tag, read as the visible device tag"),
};

} // namespace

const ZefReaderTable ZefMountingPlateCaption::s_readerTable("ZefMountingPlateCaption", s_aRows,
                                                            &ZefBaseComponent::s_readerTable);

ZefMountingPlateCaption::ZefMountingPlateCaption(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefMountingPlateCaption::ZefMountingPlateCaption(const ZefMountingPlateCaption& other) = default;
ZefMountingPlateCaption& ZefMountingPlateCaption::operator=(const ZefMountingPlateCaption& other) = default;
ZefMountingPlateCaption::~ZefMountingPlateCaption() = default;

std::unique_ptr<ZefMountingPlateCaption> ZefMountingPlateCaption::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefMountingPlateCaption>(pDocument);
}

const ZefReaderTable& ZefMountingPlateCaption::readerTable() const { return s_readerTable; }

bool ZefMountingPlateCaption::addEntry(ZefEntry& entry)
{
    // The base class has the first say; a record that it accepts reaches neither the form values
    // nor the designation.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() == 204) {
        for (int i = 0; i < 5; ++i)
            m_aiValues[i] = entry.getFieldInt(i);
        m_formFileName = entry.getField(5);
        return true;
    }
    // The designation's answer becomes the caption's own, so a record that it refuses counts as
    // not read here.
    return m_designation.addEntry(entry);
}

bool ZefMountingPlateCaption::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMGroupReferenceHandle hReference = DMGroupReference::create(ulDatabaseId, false, Q7_CREATE_LAST);
    ZefBaseDocument* pDocument = getActualDocument();
    // Without a reference or a current document nothing can be placed, and the method ends before
    // any record is taken.
    if (!hReference.isValid() || !pDocument)
        return true;
    // This is the same object seen as a group; addPlacedForm below needs both handles.
    DmgGroupHandle hGroup = handle_cast<DmgGroupHandle>(hReference);
    DmgDocumentHandle(hDocument).addMember(hReference, false, true);
    DmgGroup::enableCache(false);
    EPoint position;
    pDocument->computeSzPos(*this, position);
    hReference.setLocation(position);
    // One file name supplies both values: its extension decides the documentation type, and its
    // name part the form name.
    const EFileName formFile(m_formFileName);
    hReference.setDocumentationType(ZefPageLink::getDocumentTypeFromExtension(formFile));
    hReference.setFormName(formFile.getFileName(false));
    // Taken before the placesForms check, because the form is already set on the reference even if
    // the document places no forms.
    takeLast(204);
    // The placed form is known by the full device tag, or by the visible one when the
    // caption has no full tag.
    const EString& name =
        m_designation.getRealBmk().isEmpty() ? m_designation.getVisibleBmk() : m_designation.getRealBmk();
    // The device tag that names the placed form is written: the page's finishing makes its
    // evaluation block, which names it when the block gets no device tag. A visible tag beside a
    // full one has no place.
    if (!ZefPageLink::placesForms(pDocument))
        return true;
    // This follows the choice of name above: with a full tag 853 is taken and a visible tag stays
    // untaken; without one, records 10 and 109004 are taken, as both can supply the visible tag.
    if (m_designation.getRealBmk().isEmpty())
        takeLast({10, 109004});
    else
        takeLast(853);
    // The reading of the three tag records is gathered here after the takeLast calls and travels
    // with the name to addPlacedForm.
    ZefRecordsRead tagRead;
    for (int iRecord : {853, 10, 109004})
        recordsRead().handOver(iRecord, iRecord, tagRead, ZefRecordsRead::Handed::Taken);
    // An empty function handle is passed because the caption creates a group reference and no
    // function.
    ZefPageLink::addPlacedForm(pDocument, hReference, hGroup, name, tagRead, valueOwner(FunctionBaseHandle()));
    return true;
}
