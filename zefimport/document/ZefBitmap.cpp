#include "document/ZefBitmap.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefEntry.h"

#include <corekit/ERectangle.h>
#include <drawmodel/DmgImageHandle.h>

#include <algorithm>
#include <climits>
#include <new>

ZefBitmap::ZefBitmap(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefBitmap::ZefBitmap(const ZefBitmap& other) = default;
ZefBitmap& ZefBitmap::operator=(const ZefBitmap& other) = default;
ZefBitmap::~ZefBitmap() = default;

ZefBitmap* ZefBitmap::createObject(ZefBaseDocument* pDocument) { return new (std::nothrow) ZefBitmap(pDocument); }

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

bool ZefBitmap::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 202)
        return false;
    m_iWidth = entry.getFieldInt(0);
    m_iHeight = entry.getFieldInt(1);
    m_iThirdValue = entry.getFieldInt(2);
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
    return true;
}
