/*
 * Loads the numbered values of one parameter set and uses them to re-point placeholder texts that
 * have already been imported. Reading fills m_values through addEntry; readData then copies the
 * low numbers into m_integerValues and inverts them into m_newOldValueMap, from property to
 * number. An exchange follows that chain for each text: property to number, number to value, value
 * to new property. readData therefore has to succeed before an exchange; with empty maps the texts
 * stay as they are.
 */
#include "frame/ZefV5GetParameterSet.h"

#include "frame/ParameterSetImport.h"
#include "frame/ZefEntry.h"
#include "frame/ZefTrace.h"

#include <fillinlogic/XEsPlaceHolderManager.h>
#include <projmodel/DMPlaceHolderTextQuery.h>
#include <projmodel/PageHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>

namespace {

const wchar_t* const kSource = L"ZefV5GetParameterSet";

// The report-page types that read a parameter set, the extension of the set's file (without
// the dot) and the document kind a set of that extension is read with when its reader gives
// none: a ".LGP_" set keeps kind 0.
struct ParameterSetKindRow {
    unsigned char pageType;
    const wchar_t* extension;
    std::uint8_t derivedKind;
};
constexpr ParameterSetKindRow s_setKinds[] = {{13, L"LGP_", 0}, {22, L"LGO_", 22}, {30, L"LGU_", 30}};

// The row returned lies in the static table, so the pointer stays valid; null means the page type
// has no set.
const ParameterSetKindRow* setKindOfPageType(unsigned char pageType)
{
    for (const ParameterSetKindRow& row : s_setKinds)
        if (row.pageType == pageType)
            return &row;
    return nullptr;
}

} // namespace

bool ZefV5GetParameterSet::isParameterSetPageType(unsigned char pageType)
{
    return setKindOfPageType(pageType) != nullptr;
}

EString ZefV5GetParameterSet::setFileNameOf(const EString& base, unsigned char pageType)
{
    EString name = base;
    if (const ParameterSetKindRow* pRow = setKindOfPageType(pageType))
        name += EString(L".") + pRow->extension;
    return name.makeUpper();
}

ZefV5GetParameterSet::ZefV5GetParameterSet() = default;

ZefV5GetParameterSet::ZefV5GetParameterSet(const EString& fileName) : m_fileName(fileName) {}

ZefV5GetParameterSet::ZefV5GetParameterSet(const ZefV5GetParameterSet& other) = default;

ZefV5GetParameterSet& ZefV5GetParameterSet::operator=(const ZefV5GetParameterSet& other) = default;

ZefV5GetParameterSet::~ZefV5GetParameterSet() = default;

bool ZefV5GetParameterSet::addEntry(ZefEntry& entry)
{
    // Assignment lets a repeated record number replace the earlier value, and only the first field
    // of the entry is kept.
    m_values[entry.getRecordNumber()] = entry.getField(0);
    return true;
}

bool ZefV5GetParameterSet::readData(std::uint8_t documentKind)
{
    // Stored before the file is read, because the map built at the end looks numbers up under this
    // kind.
    m_cDocumentKind = documentKind;
    ParameterSetImport reader(m_fileName, *this);
    if (!reader.readFile())
        return false;

    m_integerValues.clear();
    for (const auto& value : m_values) {
        // The map is sorted by number, so the first one at the threshold ends the copy: 999 is
        // taken, 1000 and above stay in m_values only.
        if (value.first >= m_iThreshold)
            break;
        int integer = 0;
        value.second.get(integer);
        m_integerValues[value.first] = integer;
    }
    // Has to follow the loop, since it walks m_integerValues.
    buildNewOldValueMap();
    return true;
}

void ZefV5GetParameterSet::deriveDocumentKind()
{
    if (m_cDocumentKind != 0)
        return;
    // Upper case matches the table's spelling, so a file ending in ".lgu_" gives kind 30. An
    // extension outside the table leaves the kind at 0.
    const EString extension = m_fileName.getExtension(false).upper();
    for (const ParameterSetKindRow& row : s_setKinds)
        if (extension == row.extension)
            m_cDocumentKind = row.derivedKind;
}

void ZefV5GetParameterSet::buildNewOldValueMap()
{
    m_newOldValueMap.clear();
    deriveDocumentKind();
    XEsPlaceHolderManager* pManager = XEsPlaceHolderManager::getInstance();
    for (const auto& value : m_integerValues) {
        DMRelationDescr relation;
        EPropDescr property;
        int groupType = 1;
        int placeHolderType = 0;
        // Numbers the manager does not know get no map entry, so no text is exchanged through
        // them.
        if (pManager->getFromV5(m_cDocumentKind, static_cast<unsigned>(value.first), relation, property, groupType,
                                placeHolderType))
            m_newOldValueMap[property] = value.first; // a later number with the same property wins
    }
}

// If the set holds 120 with value 345, a text whose property belongs to 120 gets the relation,
// property, group type and placeholder type that the manager gives for 345.
void ZefV5GetParameterSet::exchangePlaceHolderPropertyID(PlaceHolderTextHandle text)
{
    auto it = m_newOldValueMap.find(text.getPropDescr());
    if (it == m_newOldValueMap.end())
        return;
    auto value = m_integerValues.find(it->second);
    // The numbers in m_newOldValueMap come from m_integerValues, so -1 is only a fallback.
    const int oldId = value == m_integerValues.end() ? -1 : value->second;
    deriveDocumentKind();

    DMRelationDescr relation;
    EPropDescr property;
    int groupType = 1;
    int placeHolderType = 0;
    // The lookup fills locals first, so a value without a mapping leaves the text wholly
    // unchanged.
    if (!XEsPlaceHolderManager::getInstance()->getFromV5(m_cDocumentKind, static_cast<unsigned>(oldId), relation,
                                                         property, groupType, placeHolderType))
        return;
    text.setRelationDescr(relation);
    text.setPropDescr(property);
    text.setGroupType(groupType);
    text.setPlaceHolderType(placeHolderType);
}

void ZefV5GetParameterSet::exchangePagePlaceHolderIds(PageHandle& page)
{
    if (!page.isValid())
        return;
    DMPlaceHolderTextQuery query(page.getDatabaseId(), 0);
    // A nonzero result ends the exchange before any text is touched.
    if (query.getPlaceHolderText(page) != 0)
        return;
    for (PlaceHolderTextHandle text : query)
        if (text.isValid())
            exchangePlaceHolderPropertyID(text);
}

void ZefV5GetParameterSet::exchangeFormPlaceHolderIds(FormHandle& form)
{
    // The form's elements by index, those that are placeholder texts; a set that maps no
    // property (none was read) leaves every text as it is, so nothing is asked.
    if (m_newOldValueMap.empty())
        return;
    const int count = form.getElementCount();
    for (int i = 0; i < count; ++i) {
        PlaceHolderTextHandle text = handle_cast<PlaceHolderTextHandle>(form.getElement(i));
        if (text.isValid())
            exchangePlaceHolderPropertyID(text);
    }
}

// The pointer refers into m_values and holds only while that entry exists.
const EString* ZefV5GetParameterSet::findValue(int number) const
{
    auto it = m_values.find(number);
    if (it == m_values.end()) {
        zefDebugTrace(kSource, 159, L"V5-Parameter %d not found!", number);
        return nullptr;
    }
    return &it->second;
}

// As in the other overloads, a missing number leaves out untouched, so a caller's preset default
// survives.
bool ZefV5GetParameterSet::getValue(int number, bool& out) const
{
    const EString* value = findValue(number);
    if (!value)
        return false;
    value->get(out);
    return true;
}

bool ZefV5GetParameterSet::getValue(int number, int& out) const
{
    const EString* value = findValue(number);
    if (!value)
        return false;
    value->get(out);
    return true;
}

bool ZefV5GetParameterSet::getValue(int number, double& out) const
{
    const EString* value = findValue(number);
    if (!value)
        return false;
    value->get(out);
    return true;
}

bool ZefV5GetParameterSet::getValue(int number, EString& out) const
{
    const EString* value = findValue(number);
    if (!value)
        return false;
    out = *value;
    return true;
}

int ZefV5GetParameterSet::getRealV5PropertyId(int number) const
{
    int value = -1;
    // This call settles whether the number exists, so the at() below cannot throw.
    if (!getValue(number, value))
        return -1;
    int integer = 0;
    m_values.at(number).get(integer);
    return integer;
}
