#include "document/ZefBitmap.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <corekit/ERectangle.h>
#include <drawmodel/DmgImageHandle.h>
#include <projstore/EsProject.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>
#include <sysio/EPathMap.h>

#include <algorithm>
#include <climits>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    written(202)
        .allFields()
        .naming(ZefNotConverted::What::Value)
        .note(
            "the image: its width and height, display flags (1: x fixed to y, 2: hidden), file (a location mark, then "
            "its name, or an absolute name) and description; value 2 is kept with the bitmap and read by no step"),
};

} // namespace

const ZefReaderTable ZefBitmap::s_readerTable("ZefBitmap", s_aRows, &ZefBaseComponent::s_readerTable);

ZefBitmap::ZefBitmap(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefBitmap::ZefBitmap(const ZefBitmap& other) = default;
ZefBitmap& ZefBitmap::operator=(const ZefBitmap& other) = default;
ZefBitmap::~ZefBitmap() = default;

std::unique_ptr<ZefBitmap> ZefBitmap::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefBitmap>(pDocument);
}

ZefBitmap::StorageLocation ZefBitmap::getStorageLocationAndCorrectName(EFileName& name)
{
    if (!name.isRelative())
        return Absolute;
    const wchar_t marker = name.getFullName().charAt(0);
    name.removeFirstChar();
    return marker == L'N' ? MasterDataImages : ProjectImages;
}

EFileName ZefBitmap::getDestinationBitmapPath(const EFileName& name, const StorageLocation& location)
{
    switch (location) {
    case ProjectImages:
        if (!staysInsideFolder(name.getFullName()))
            return EFileName();
        return EFileName(EString(L"$img\\") + name.getFullName());
    case MasterDataImages:
        if (!staysInsideFolder(name.getFullName()))
            return EFileName();
        return EFileName(EString(L"$md_img\\") + name.getFullName());
    default:
        return name;
    }
}

EString ZefBitmap::getHostImageFileName(const EString& name, StorageLocation location)
{
    switch (location) {
    case ProjectImages:
        return EString(L"$img\\") + name;
    case MasterDataImages:
        return EString(L"$(md_img)\\") + name;
    default:
        return name;
    }
}

void ZefBitmap::copyReferencedFile(const EString& oldName, const EString& sourceDirectory, unsigned long databaseId,
                                   bool isBitmap)
{
    EsPathMapProjectSetter pathSetter(static_cast<DbDatabaseId>(databaseId));
    EFileName name(oldName);
    const StorageLocation location = getStorageLocationAndCorrectName(name);
    if (location == Absolute) {
        // An absolute name is used where it is: the image links to it, as the old project did.
        // A bitmap whose link finds no file here (a drive through the drive table) is reported
        // as a missing bitmap beside the old file is.
        if (isBitmap && !EFileName(EPathMap::substitutePath(name.getFullName())).existFile())
            ZefMessages::tell(ZefMessageId::FileNotFound, name.getFullName());
        return;
    }
    if (name.isEmpty())
        return;
    const EString sourceName = sourceDirectory + L"\\" + name.getFileName(true);
    if (!staysInsideFolder(name.getFullName())) {
        // A name that leads out of the project's folders is never used as a destination.
        reportNameOutsideTheFolders(oldName, name.getFullName());
        return;
    }
    EString destination;
    if (isBitmap)
        destination = (location == MasterDataImages ? EString(L"$md_img\\") : EString(L"$img\\")) + name.getFullName();
    else
        destination = EString(L"$doc\\") + name.getFullName();
    destination = EPathMap::substitutePath(destination);
    if (!EDir::existPath(sourceName)) {
        if (isBitmap)
            ZefMessages::tell(ZefMessageId::FileNotFound, EFileName(sourceName).getFileName(true));
        return;
    }
    EFileStatus sourceStatus, destinationStatus;
    EFile::getStatus(sourceName, sourceStatus);
    // A destination that does not exist yet is always written; an existing one only when the
    // source is newer (a copy keeps its source's time, so an earlier copy of the same file is
    // not newer).
    if (!EFile::getStatus(destination, destinationStatus) || sourceStatus.m_mtime > destinationStatus.m_mtime)
        copyIntoProject(EFileName(sourceName), EFileName(destination));
    else if (isBitmap && !EFileName(sourceName).hasSameBytesAs(EFileName(destination)))
        // Another file of the bitmap's name (the user's own, another macro's or form's) is kept
        // and shows in the old bitmap's place: as much lost as a missing bitmap.
        ZefMessages::tell(ZefMessageId::BitmapNotCopiedOver, sourceName, destination);
}

void ZefBitmap::reportNameOutsideTheFolders(const EString& oldName, const EString& unmarked)
{
    // The name as the old file wrote it, its mark (the character before the name), and what the
    // name after the mark is: a drive path, a path from the root or a host folder, or a name that
    // climbs out of its folder.
    const EString mark = oldName.left(oldName.getLength() - unmarked.getLength());
    const wchar_t first = unmarked.charAt(0);
    const bool drive =
        unmarked.charAt(1) == L':' && ((first >= L'A' && first <= L'Z') || (first >= L'a' && first <= L'z'));
    if (!mark.isEmpty() && drive)
        ZefMessages::tell(ZefMessageId::MarkedFileNameOnDrive, oldName, mark, unmarked.left(2));
    else if (!mark.isEmpty() && (first == L'\\' || first == L'/' || first == L'$'))
        ZefMessages::tell(ZefMessageId::MarkedFileNameFromRoot, oldName, mark);
    else
        ZefMessages::tell(ZefMessageId::FileNameLeadsOut, oldName);
}

void ZefBitmap::copyIntoProject(const EFileName& source, const EFileName& destination)
{
    // The database refers to the copy: a copy that failed (no room, no right) is said, so
    // that the missing file does not go unnoticed.
    if (!source.copyToFile(destination))
        ZefMessages::tell(ZefMessageId::CopyFailed, source.getFullName(), destination.getFullName());
}

bool ZefBitmap::staysInsideFolder(const EString& relativeName)
{
    if (relativeName.empty())
        return false;
    const wchar_t first = relativeName.charAt(0);
    if (first == L'\\' || first == L'/' || first == L'$' || relativeName.findFirst(L':') >= 0)
        return false;
    // No part of the path may climb: ".." between separators (or at either end).
    int start = 0;
    const int length = relativeName.getLength();
    for (int i = 0; i <= length; ++i) {
        const wchar_t c = relativeName.charAt(i);
        if (i == length || c == L'\\' || c == L'/') {
            EString part = relativeName.mid(start, i - start);
            part.trim();
            if (part == L"..")
                return false;
            start = i + 1;
        }
    }
    return true;
}

const ZefReaderTable& ZefBitmap::readerTable() const { return s_readerTable; }

bool ZefBitmap::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 202)
        return false;
    m_iWidth = entry.getFieldInt(0);
    m_iHeight = entry.getFieldInt(1);
    m_iDisplayFlags = entry.getFieldInt(3);
    if (entry.getFieldCount() > 4) {
        m_fileName = EFileName(entry.getField(4));
        m_eStorageLocation = getStorageLocationAndCorrectName(m_fileName);
    }
    if (entry.getFieldCount() > 5) {
        m_description.clear();
        convV5LanguageToQ7Language(entry.getField(5), m_description);
    }
    return true;
}

bool ZefBitmap::isAllowedInDocument(const DmgDocumentHandle&) { return true; }

bool ZefBitmap::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ZefBaseDocument* pDocument = getActualDocument();
    DmgImageHandle hImage = DmgImage::create(ulDatabaseId, false, Q7_CREATE_LAST);
    // An image the host could not create places nothing.
    if (!pDocument || !hImage.isValid())
        return true;
    EPoint a;
    pDocument->computeSzPos(*this, a);
    EPoint extent;
    // Four old units per tenth of a millimetre; a size from a damaged file stays in range.
    auto oldUnits = [](int tenths) {
        const long long units = 4LL * tenths;
        return static_cast<int>(std::clamp<long long>(units, INT_MIN, INT_MAX));
    };
    pDocument->computeRelativePoint(oldUnits(m_iWidth), oldUnits(m_iHeight), extent);
    const EPoint b = a + extent;
    hImage.setFileName(getHostImageFileName(m_fileName.getFullName(), m_eStorageLocation));
    const ERectangle area(a, b);
    hImage.setArea(area.getLowerLeft(), area.getUpperRight());
    if (m_iDisplayFlags & 2)
        hImage.setVisibilityFlag(false);
    hImage.setFixXtoY((m_iDisplayFlags & 1) != 0);
    hImage.setLayerId(205);
    if (m_description.containsData())
        hImage.setDescription(m_description);
    DmgDocumentHandle(hDocument).addMember(hImage, false, true);
    takeLast(202);
    return true;
}
