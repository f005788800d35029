/*
 * Reads the link target and comment of a hyperlink on top of what its text base reads, and turns
 * them into a host hyperlink. Reading splits the target into a storage location and a bare name;
 * importComponent later joins the two into the link path, so addEntry must have run before it.
 * Text and placement come from ZefText.
 */
#include "document/ZefHyperlink.h"

#include "document/ZefBitmap.h"
#include "frame/ZefEntry.h"

#include <drawmodel/DmgHyperlinkHandle.h>
#include <projmodel/PageHandle.h>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    written(203001)
        .naming(ZefNotConverted::What::LinkTarget)
        .note("the linked document (a location mark, then its name): the link of the host hyperlink"),
    written(203002).toEnd().naming(ZefNotConverted::What::Comment).note("the comment of the host hyperlink"),
};

} // namespace

const ZefReaderTable ZefHyperlink::s_readerTable("ZefHyperlink", s_aRows, &ZefText::s_readerTable);

ZefHyperlink::ZefHyperlink(ZefBaseDocument* pDocument) : ZefText(pDocument) {}
ZefHyperlink::ZefHyperlink(const ZefHyperlink& other) = default;
ZefHyperlink& ZefHyperlink::operator=(const ZefHyperlink& other) = default;
ZefHyperlink::~ZefHyperlink() = default;

std::unique_ptr<ZefHyperlink> ZefHyperlink::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefHyperlink>(pDocument);
}

ZefHyperlink::StorageLocation ZefHyperlink::getStorageLocationAndCorrectName(EString& name)
{
    const wchar_t marker = name.charAt(0);
    // The first character is removed whatever it is, so "PManual.pdf" becomes "Manual.pdf" with
    // ProjectDocuments.
    if (!name.empty())
        name.erase(0, 1);
    if (marker == L'N')
        return MasterDataDocuments;
    if (marker == L'P')
        return ProjectDocuments;
    return AsGiven;
}

EFileName ZefHyperlink::getDestinationHyperlinkPath(const EFileName& name, const StorageLocation& location)
{
    // Both marked locations lead to the same folder: "Manual.pdf" becomes "$doc\Manual.pdf" for
    // either.
    if (location == ProjectDocuments || location == MasterDataDocuments) {
        if (!ZefBitmap::staysInsideFolder(name.getFullName()))
            return EFileName();
        return EFileName(EString(L"$doc\\") + name.getFullName());
    }
    return name;
}

const ZefReaderTable& ZefHyperlink::readerTable() const { return withOwnRecord(s_readerTable); }

bool ZefHyperlink::addEntry(ZefEntry& entry)
{
    // The base class sees the record first, and one that it accepts never reaches the switch.
    if (ZefText::addEntry(entry))
        return true;
    switch (entry.getRecordNumber()) {
    case 203001:
        m_target = entry.getField(0);
        // The call strips the marker from m_target in place, so the name must be stored before it.
        m_eStorageLocation = getStorageLocationAndCorrectName(m_target);
        return true;
    case 203002:
        // A record without fields leaves the comment as it was.
        if (entry.getFieldCount() > 0)
            m_comment = entry.getTextFrom(0);
        return true;
    default:
        return false;
    }
}

bool ZefHyperlink::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DmgHyperlinkHandle hLink = DmgHyperlink::create(ulDatabaseId, false, Q7_CREATE_LAST);
    // When the host gives no hyperlink, the method ends before any takeLast call.
    if (!hLink.isValid())
        return true;
    const EString link = getDestinationHyperlinkPath(EFileName(m_target), m_eStorageLocation).getFullName();
    hLink.setHyperlink(link);
    // A name that leads out of the document folder links to nothing.
    if (!link.isEmpty())
        takeLast(203001);
    hLink.setComment(m_comment);
    takeLast(203002);
    hLink.setContents(m_text);
    takeText();
    createTextPlacement(hDocument, hLink, false);
    // The link is added to the document as a member only if it still has no page after the text
    // placement, so this check must follow createTextPlacement.
    if (!hLink.getPage().isValid())
        DmgDocumentHandle(hDocument).addMember(hLink, false, true);
    return true;
}
