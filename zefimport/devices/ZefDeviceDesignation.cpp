/*
 * Collects the visible and the full tag of a component from its records and normalises them as
 * each record arrives, because some corrections need both tags and either may come first. addEntry
 * stores and tidies one tag, then runs the two cross-tag corrections, which change nothing while
 * the other tag is still empty. The static part holds the cable code and format that addEntry
 * depends on, so these settings have to be in place before the first record is added.
 */
#include "devices/ZefDeviceDesignation.h"

#include "frame/ZefEntry.h"

#include <projmodel/DMProjectStructure.h>

#include <algorithm>

namespace {

const wchar_t* const INITIAL_CABLE_CODE = L"W";
const wchar_t* const INITIAL_DESTINATION_SEPARATOR = L"/";

// Only the full tag passes through here. The visible tag keeps its line feeds, and
// adjustSingleMinusInProductTag relies on that to recognise a visible tag made of one line feed.
void removeLineFeeds(EString& text) { text.erase(std::remove(text.begin(), text.end(), L'\n'), text.end()); }

} // namespace

EString ZefDeviceDesignation::sm_esCableCode = INITIAL_CABLE_CODE;
ZefDeviceDesignation::ECableNameFormat ZefDeviceDesignation::sm_eCableNameFormat = eCableFormatNone;
EString ZefDeviceDesignation::sm_esCableDestinationSeparator = INITIAL_DESTINATION_SEPARATOR;
bool ZefDeviceDesignation::sm_bUseCableVisualDevTagAsFullDevTag = false;

ZefDeviceDesignation::ZefDeviceDesignation() = default;
ZefDeviceDesignation::ZefDeviceDesignation(const ZefDeviceDesignation& other) = default;
ZefDeviceDesignation& ZefDeviceDesignation::operator=(const ZefDeviceDesignation& other) = default;
ZefDeviceDesignation::~ZefDeviceDesignation() = default;

void ZefDeviceDesignation::setRealBmk(const EString& tag)
{
    m_realBmk = tag;
    removeLineFeeds(m_realBmk);
}

bool ZefDeviceDesignation::addEntry(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    if (record != 10 && record != 853 && record != 109004)
        return false;
    // A tag record without a field changes nothing.
    if (entry.getFieldCount() == 0)
        return true;
    switch (record) {
    case 10:
        m_visibleBmk = entry.getField(0);
        moveQuestionMark(m_visibleBmk);
        break;
    case 853:
        setRealBmk(entry.getField(0));
        moveQuestionMark(m_realBmk);
        break;
    default: {
        // A cable tag that starts with its number gets the cable code in front of it.
        m_visibleBmk = entry.getField(0);
        // Leading blanks and line feeds stay in front of the inserted code: with code "W", " 5"
        // becomes " W5", while "-W5" is left as it is.
        const std::size_t first = m_visibleBmk.find_first_not_of(L" \n");
        if (first != EString::npos && EString::isDigit(m_visibleBmk[first]))
            m_visibleBmk.insert(first, sm_esCableCode);
        break;
    }
    }
    adjustSingleMinusInProductTag();
    adjustDinCableDevTagWithDestinations();
    return true;
}

// The old generation wrote an open device tag with its "?" at the end ("-K1A?"); the host
// wants it after the last counter, minus or colon ("-K1?A").
void ZefDeviceDesignation::moveQuestionMark(EString& tag)
{
    // Only the last "?" moves, and the scan runs leftwards from where it stood: "-K1A?" loses the
    // mark at index 4, finds the "1" at index 2 and gets the mark back at index 3. A tag without a
    // digit, minus or colon before the mark gets it at the front. A mark that already follows such
    // a character returns to the same place.
    const std::size_t mark = tag.rfind(L'?');
    if (mark == EString::npos || mark == 0)
        return;
    tag.erase(mark, 1);
    std::size_t insertAt = 0;
    for (std::size_t i = mark; i-- > 0;) {
        const wchar_t c = tag[i];
        if (c == L':' || c == L'-' || EString::isDigit(c)) {
            insertAt = i + 1;
            break;
        }
    }
    tag.insert(insertAt, 1, L'?');
}

// A product tag that ends in a lone minus has no name of its own: the host writes it as ".".
void ZefDeviceDesignation::adjustSingleMinusInProductTag()
{
    if (m_realBmk.isEmpty())
        return;
    const bool fullEndsInMinus = m_realBmk.back() == L'-';
    // Here the minus itself is replaced: "=A+B-" becomes "=A+B.".
    if (m_visibleBmk == L"-" && fullEndsInMinus && m_realBmk.find(L':') == EString::npos) {
        m_visibleBmk = L".";
        m_realBmk.back() = L'.';
    }
    // Here the minus stays and the point is added: "=A+B-" becomes "=A+B-.".
    if (m_visibleBmk == L"\n" && m_realBmk.back() == L'-') {
        m_visibleBmk = L".";
        m_realBmk += L".";
        m_bVisibleBmkSuppressed = true;
    }
}

// A DIN cable tag with destinations (+L1-W5=A2): the part after the cable code is put in
// brackets in both tags, so that the host reads it as the cable's destinations.
void ZefDeviceDesignation::adjustDinCableDevTagWithDestinations()
{
    if (sm_eCableNameFormat != eCableFormatDin || sm_esCableCode.isEmpty() || m_realBmk.isEmpty() ||
        m_visibleBmk.isEmpty())
        return;
    // With code "W" and the full tag "+L1-W5=A2", minus is 3, the code stands at 4 and restStart
    // is 5, so rest is "5=A2". The visible tag "-W5=A2" holds it at index 2, and the tags become
    // "+L1-W(5=A2)" and "-W(5=A2)".
    const std::size_t minus = m_realBmk.find(L'-');
    if (minus == EString::npos || m_realBmk.find(sm_esCableCode, minus) != minus + 1)
        return;
    const std::size_t plus = m_realBmk.find(L'+');
    if (plus == EString::npos || plus > minus)
        return;
    if (m_realBmk.find_first_of(L"+=", minus) == EString::npos)
        return;
    const std::size_t restStart = minus + 1 + sm_esCableCode.size();
    const EString rest = m_realBmk.substr(restStart);
    const std::size_t at = m_visibleBmk.find(rest);
    if (at == EString::npos)
        return;
    // The closing bracket goes in first, since an insertion at the earlier position would shift
    // the end of the rest.
    m_visibleBmk.insert(at + rest.size(), 1, L')');
    m_visibleBmk.insert(at, 1, L'(');
    m_realBmk.insert(restStart, 1, L'(');
    m_realBmk += L")";
}

void ZefDeviceDesignation::setCableCode(const EString& text)
{
    // "=A+B-W" gives "W". A text that ends in a minus gives an empty code, which turns off the DIN
    // correction and the number prefix.
    const std::size_t minus = text.rfind(L'-');
    sm_esCableCode = minus == EString::npos ? text : EString(text.substr(minus + 1));
}

void ZefDeviceDesignation::setCableFormat(const EString& text)
{
    if (text == L"D") {
        sm_eCableNameFormat = eCableFormatDin;
        return;
    }
    // A text that is not all digits, or a number above 8, keeps the format set before.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), EString::isDigit))
        return;
    int value = -1;
    if (text.get(value) && value >= 0 && value <= 8)
        sm_eCableNameFormat = static_cast<ECableNameFormat>(value);
}

void ZefDeviceDesignation::resetCableSettings()
{
    sm_esCableCode = INITIAL_CABLE_CODE;
    sm_eCableNameFormat = eCableFormatNone;
    sm_esCableDestinationSeparator = INITIAL_DESTINATION_SEPARATOR;
    sm_bUseCableVisualDevTagAsFullDevTag = false;
}

void ZefDeviceDesignation::correctAndSetCableStructure(std::vector<std::uint16_t>& fullNameDescriptor,
                                                       std::vector<std::uint16_t>& visibleNameDescriptor,
                                                       bool& bDinFlag, const EString& formatText)
{
    // The format has to be set first because the flag below depends on it. Only the visible
    // descriptor is searched for a hierarchy, but both are stripped when the flag is set.
    setCableFormat(formatText);
    const bool hasHierarchy = std::any_of(visibleNameDescriptor.begin(), visibleNameDescriptor.end(),
                                          DMProjectStructureInfo::isProjectHierarchy);
    sm_bUseCableVisualDevTagAsFullDevTag = hasHierarchy && sm_eCableNameFormat != eCableFormatDin;
    if (sm_bUseCableVisualDevTagAsFullDevTag) {
        removeProjectStructuresFromDescriptor(fullNameDescriptor);
        removeProjectStructuresFromDescriptor(visibleNameDescriptor);
        bDinFlag = false;
    }
}

void ZefDeviceDesignation::removeProjectStructuresFromDescriptor(std::vector<std::uint16_t>& descriptor)
{
    descriptor.erase(std::remove_if(descriptor.begin(), descriptor.end(), DMProjectStructureInfo::isProjectHierarchy),
                     descriptor.end());
}
