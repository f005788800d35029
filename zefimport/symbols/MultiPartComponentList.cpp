/*
 * Joins parts that stand side by side on a page into one device and finds the library symbol that
 * draws them all. Parts come in one at a time through addCandidate, which keeps them by page,
 * device tag and y, and within a device by x; createMultiPartComponents then holds the devices of
 * two or more parts against the rows of m_defList and the candidate symbols. A match gives the
 * device a new instance built from its parts, a failure destroys the parts and drops the device.
 * The device sets are ordered by data inside their elements, so a device must not lose its first
 * part while lookups can still reach it. The candidate lists are filled once and last until
 * clearList.
 */
#include "symbols/MultiPartComponentList.h"

#include "devices/ZefSymbolInstance.h"
#include "document/ZefBaseDocument.h"
#include "frame/ZefTrace.h"
#include "project/ZefProject.h"
#include "symbols/ZefComponentType.h"
#include "symbols/ZefOneContactDefinition.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <corekit/EBaseException.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMProject.h>
#include <projmodel/DMSymbolQuery.h>
#include <projmodel/SymbolVariantHandle.h>

#include <algorithm>
#include <utility>

namespace {

// The symbol library database of a library index of the project; DB_ID_NONE when none.
DbDatabaseId libraryDatabase(const ZefProject* pProject, int iIndex)
{
    // Tested before the cast to 16 bits: an unmapped index of -1 would otherwise turn into library
    // 65535.
    if (!pProject || iIndex <= 0)
        return DB_ID_NONE;
    return DMProject::getSymbolLibraryDatabase(pProject->getProjectHandle(), static_cast<std::uint16_t>(iIndex));
}

SymbolHandle symbolOfNumber(DbDatabaseId db, int iNumber)
{
    if (db == DB_ID_NONE)
        return SymbolHandle();
    DMSymbolQuery query(db, 0);
    query.getSymbol(static_cast<std::int16_t>(iNumber));
    return query.first();
}

// Compares the first n parts, by increasing x, with the first n flags of the row. With n = 2, the
// parts 11 and 12 match both the row 11, 12, 13 and the row 11, 12, 15. n must not exceed 3, the
// length of aParts.
bool flagsMatchRow(const MultiPartComponentList::PartSet& parts,
                   const MultiPartComponentList::MultiPartComponentDefinition& row, size_t n)
{
    const int aParts[] = {row.iPart1, row.iPart2, row.iPart3};
    size_t i = 0;
    for (auto it = parts.begin(); it != parts.end() && i < n; ++it, ++i)
        if ((*it)->getBauteilTyp() != aParts[i])
            return false;
    // A set with fewer than n parts ends the loop early and is no match, although every part it
    // has agreed.
    return i == n;
}

// Parts of flags 2, 4, 12, 14, 50 and of the special multi-part types but 255 give the device
// their variant (the mapped one); flag 2 with a function-definition id 3 makes the id 1, flag 4
// with another id makes it 3.
void takeVariantOfFlag(int iFlag, const DMFctDefTag& tag, int iMappedVariant, int& iVariant, std::int16_t& sId)
{
    // A part of another flag leaves the variant and the id as an earlier part set them; of several
    // parts that take a variant, the last by x decides.
    const bool bTakesVariant = iFlag == 2 || iFlag == 4 || iFlag == 12 || iFlag == 14 || iFlag == 50 ||
                               (ZefComponentType::isMultiPartSpecial(iFlag) && iFlag != 255);
    if (!bTakesVariant)
        return;
    iVariant = iMappedVariant;
    // When neither case holds, sId keeps its value; a -1 from the caller then means that the found
    // symbol keeps its own id.
    if (iFlag == 2 && tag.getID() == 3)
        sId = 1;
    else if (iFlag == 4 && tag.getID() != 3)
        sId = 3;
}

// The connection parts drawn with symbols 16 and 18 take variant 6 and the name of the
// connection they stand for: "OWU" and "ZOWU" become "O", "WV" "V", "SWU", "WM1" and "ZSWU" "W".
void renameConnectionPart(const SymbolHandle& hSymbol, EString& partName, int& iVariant)
{
    // The number is that of the mapped symbol, while the name is the one of the part's own symbol
    // if that was found. The variant 6 replaces what takeVariantOfFlag set, so this has to run
    // after it.
    if (hSymbol.getId() == 16 && (partName == L"OWU" || partName == L"ZOWU")) {
        iVariant = 6;
        partName = L"O";
    } else if (hSymbol.getId() == 16 && partName == L"WV") {
        iVariant = 6;
        partName = L"V";
    } else if (hSymbol.getId() == 18 && (partName == L"SWU" || partName == L"WM1" || partName == L"ZSWU")) {
        iVariant = 6;
        partName = L"W";
    }
}

// The connection points of a symbol variant, moved by the offset.
void addConnections(const SymbolVariantHandle& hVariant, const EPoint& offset,
                    MultiPartComponentList::ConnectionSet& connections)
{
    for (int i = 0; i < hVariant.getGraphTermDefCount(); ++i) {
        // The offset puts the points of all parts in the frame of the first part, which is what
        // makes them comparable with the terminals of a single candidate symbol.
        const EPoint position = hVariant.getTerminalPos(i) + offset;
        connections.insert(
            MultiPartComponentList::Connection{position.getX(), position.getY(), hVariant.getTerminalDirection(i)});
    }
}

} // namespace

// Parts with the same x are equivalent here, whatever else differs. addCandidate relies on this to
// refuse a second part at one x, and findMultiPartComponent to recognise a part by its place and
// not by its address.
bool MultiPartComponentList::ltZefSymbSortByX::operator()(const ZefSymbolInstance* a, const ZefSymbolInstance* b) const
{
    return a->xPos() < b->xPos();
}

namespace {
// The first part of a device, which orders it (nullptr, asserted, for a device without parts).
const ZefSymbolInstance* firstPart(const MultiPartComponentList::COMPONENT& component)
{
    const auto first = component.componentList.begin();
    if (!ZEF_ASSERT(first != component.componentList.end(), L"MultiPartComponentList", 126))
        return nullptr;
    return first->get();
}

// Devices by the device tag of their first part, then its y position.
bool firstPartLess(const ZefSymbolInstance* a, const ZefSymbolInstance* b)
{
    // A device without parts compares as equivalent to every other one, which is no valid order
    // for a set. Emptied devices must therefore be gone before anything is searched or inserted.
    if (!a || !b)
        return false;
    const EString& tag1 = a->getRealBmk();
    const EString& tag2 = b->getRealBmk();
    if (tag1 != tag2)
        return tag1 < tag2;
    // Since only tag and y count, equal_range with a part yields the devices whose first part has
    // the same tag and stands at the same height; x is left to the part set.
    return a->yPos() < b->yPos();
}
} // namespace

bool MultiPartComponentList::ltComponent::operator()(const std::unique_ptr<COMPONENT>& a,
                                                     const std::unique_ptr<COMPONENT>& b) const
{
    const ZefSymbolInstance* first1 = firstPart(*a);
    // When the first device has no parts the second is not looked at, so the assertion is raised
    // once.
    const ZefSymbolInstance* first2 = first1 ? firstPart(*b) : nullptr;
    return firstPartLess(first1, first2);
}

// This overload and the next let a set of devices be searched with a bare part, without building a
// device around it.
bool MultiPartComponentList::ltComponent::operator()(const ZefSymbolInstance* a,
                                                     const std::unique_ptr<COMPONENT>& b) const
{
    return firstPartLess(a, firstPart(*b));
}

bool MultiPartComponentList::ltComponent::operator()(const std::unique_ptr<COMPONENT>& a,
                                                     const ZefSymbolInstance* b) const
{
    return firstPartLess(firstPart(*a), b);
}

bool MultiPartComponentList::ltAnschlSortByXY::operator()(const Connection& a, const Connection& b) const
{
    // With bByXY off no connection comes before another, so all of them count as equivalent.
    if (!bByXY)
        return false;
    if (a.x != b.x)
        return a.x < b.x;
    return a.y < b.y;
}

MultiPartComponentList::MultiPartComponentList() = default;

MultiPartComponentList::~MultiPartComponentList() { clearList(); }

// Flags 12, 51 and 255 stand in no row as part 1, so a part with one of them can join a device but
// never open one.
bool MultiPartComponentList::isFirstPartOfMultiPartComponent(int iFlag)
{
    for (const MultiPartComponentDefinition& row : m_defList)
        if (row.iPart1 == iFlag)
            return true;
    return false;
}

// Tells whether the part can follow those already there. After a single 15 the flags 14, 2, 4 and
// 12 fit; after 11 and 12 the flags 13 and 15. A device of three parts is full, and an empty one
// has no first part to measure from.
bool MultiPartComponentList::isNextPartOfMultiPartComponent(const PartSet& parts, const ZefSymbolInstance* pInstance)
{
    const size_t n = parts.size();
    if (n == 0 || n > 2 || !pInstance)
        return false;
    const ZefSymbolInstance* pFirst = parts.begin()->get();
    for (const MultiPartComponentDefinition& row : m_defList) {
        if (!flagsMatchRow(parts, row, n))
            continue;
        const int iNext = n == 1 ? row.iPart2 : row.iPart3;
        if (pInstance->getBauteilTyp() != iNext)
            continue;
        // The distance is taken from the first part, not the previous one, so the whole device
        // spans at most 1000. The comparison is unsigned: a part to the left of the first, say at
        // 990 against 1000, gives a huge number and is refused.
        if (pInstance->xPos() - pFirst->xPos() <= 1000u)
            return true;
    }
    return false;
}

// Takes the part over and returns null, or gives it back unchanged when it belongs to no device.
// Joining an existing device is tried before opening a new one: a 15 to the right of a 14 with the
// same tag and y completes that device, although 15 could also start one.
std::unique_ptr<ZefSymbolInstance> MultiPartComponentList::addCandidate(const EString& pageName,
                                                                        std::unique_ptr<ZefSymbolInstance> pInstance,
                                                                        bool bOldPageType20)
{
    const ZefSymbolInstance* const pPart = pInstance.get();
    auto page = m_componentMap.find(pageName);
    if (page != m_componentMap.end()) {
        // Inserting into a device while it stays in its set is possible because the accepted part
        // lies to the right of the first one: its x is not smaller, and an equal x is refused
        // below. The first part, which orders the device, stays the same.
        auto range = page->second.equal_range(pPart);
        for (auto it = range.first; it != range.second; ++it) {
            if (!isNextPartOfMultiPartComponent((*it)->componentList, pPart))
                continue;
            // A part with the x of a part already there is refused: the caller gets it back.
            if ((*it)->componentList.count(pPart))
                return pInstance;
            (*it)->componentList.insert(std::move(pInstance));
            return nullptr;
        }
    }
    if (!isFirstPartOfMultiPartComponent(pPart->getBauteilTyp()))
        return pInstance;
    if (page == m_componentMap.end())
        page = m_componentMap.emplace(pageName, ComponentSet()).first;
    auto pComponent = std::make_unique<COMPONENT>();
    pComponent->bOldPageType20 = bOldPageType20;
    // The part goes in before the device enters the page's set, since the set orders the device by
    // its first part and would find none.
    pComponent->componentList.insert(std::move(pInstance));
    page->second.insert(std::move(pComponent));
    return nullptr;
}

// Hands the part back to the caller, found by its address; null when the page or the part is not
// in the list. The other parts stay together as a device.
std::unique_ptr<ZefSymbolInstance> MultiPartComponentList::takePart(const EString& pageName,
                                                                    const ZefSymbolInstance* pPart)
{
    auto page = m_componentMap.find(pageName);
    if (page == m_componentMap.end())
        return nullptr;
    ComponentSet& devices = page->second;
    // Walked in order, not searched: the part's device may stand out of order by now.
    for (auto device = devices.begin(); device != devices.end(); ++device) {
        PartSet& parts = (*device)->componentList;
        auto found = std::find_if(parts.begin(), parts.end(),
                                  [pPart](const std::unique_ptr<ZefSymbolInstance>& p) { return p.get() == pPart; });
        if (found == parts.end())
            continue;
        // The device leaves the set while its part goes, since its first part orders it.
        auto deviceNode = devices.extract(device);
        // Both `found` and `parts` are still valid here: taking the node out of the set moves
        // neither the device nor its part set.
        std::unique_ptr<ZefSymbolInstance> part = std::move(deviceNode.value()->componentList.extract(found).value());
        // The device goes back in under its new first part. If nothing is left in it, it is
        // destroyed with the node.
        if (!deviceNode.value()->componentList.empty())
            devices.insert(std::move(deviceNode));
        if (devices.empty())
            m_componentMap.erase(page);
        return part;
    }
    return nullptr;
}

// The row that the finished device fits, which is also the index into m_candidates; -1 when there
// is none. The check is needed although addCandidate tested each part: 15 and 12 alone are only
// the start of a row, and a 13 that came last but lies between 11 and 12 gives the order 11, 13,
// 12, which no row has.
int MultiPartComponentList::getDefineNumber(const COMPONENT& component)
{
    if (component.componentList.size() < 2)
        return -1;
    for (int r = 0; r < kDefinitionCount; ++r) {
        const MultiPartComponentDefinition& row = m_defList[r];
        const int aParts[] = {row.iPart1, row.iPart2, row.iPart3};
        int iMatched = 0;
        for (const std::unique_ptr<ZefSymbolInstance>& pPart : component.componentList) {
            // The count is tested first, so that a fourth part does not read past aParts.
            if (iMatched >= 3 || pPart->getBauteilTyp() != aParts[iMatched])
                break;
            ++iMatched;
        }
        // Two matches are enough only for a row whose third flag is -1.
        if (iMatched == 3 || (iMatched == 2 && row.iPart3 == -1))
            return r;
    }
    return -1;
}

// The component flag of the whole device, from its first two parts by x. The flags 152, 254 give
// 151, the flags 154, 254 give 154, the flags 50, 51 give 50, and 151, 255 gives 255.
int MultiPartComponentList::getBauteilFlag(const COMPONENT& component)
{
    if (component.componentList.size() < 2)
        return 255;
    auto it = component.componentList.begin();
    const int f1 = (*it)->getBauteilTyp();
    const int f2 = (*++it)->getBauteilTyp();
    // A special first part before a plain graphic symbol gives its own type (152 that of its
    // partner 151; 255 gives 255 as the rest do).
    if (ZefComponentType::isMultiPartSpecial(f1) && f2 == 254)
        return f1 == 152 ? 151 : f1;
    return f1 == 50 ? 50 : 255;
}

// Does its work once per import; later calls return at once until clearList resets the flag.
void MultiPartComponentList::initSymbolList(const ZefProject* pProject)
{
    if (m_bCandidatesInitialised || !pProject)
        return;
    DMTransactionHelper transaction(true);
    ZefSymbolMappingManager* pMapping = ZefSymbolMappingManager::getInstance();
    for (int iSlot = 0; iSlot < 8; ++iSlot) {
        // A slot without a mapped library answers -1 and is passed over. The order of the slots
        // becomes the order of the candidates, and so decides which of several fitting symbols is
        // taken.
        const int iId = pMapping->getMappedSymbolFileId(ZefSymbolMappingManager::SlotPair(iSlot, 0));
        if (iId == -1)
            continue;
        const SymbolLibraryHandle symbolLibraryHandle =
            DMSymbolLibrary::getSymbolLibrary(libraryDatabase(pProject, iId));
        if (!ZEF_ASSERT(symbolLibraryHandle.isValid(), L"MultiPartComponentList", 200))
            continue;
        initSymbolListWithOneLibrary(symbolLibraryHandle, iId);
    }
    transaction.commit();
    // Set last, so that a search broken off by an exception does not count as done.
    m_bCandidatesInitialised = true;
}

// Lists the candidates of one given library. createMultiPartComponents then keeps to this library,
// because its own call of the other overload finds the flag set.
void MultiPartComponentList::initSymbolList(const SymbolLibraryHandle& hLibrary, std::int16_t sLibraryIndex)
{
    if (m_bCandidatesInitialised)
        return;
    DMTransactionHelper transaction(true);
    initSymbolListWithOneLibrary(hLibrary, sLibraryIndex);
    transaction.commit();
    m_bCandidatesInitialised = true;
}

namespace {

// The category and number 1 of a row's device; its group too when the row has one group
// whatever its connection points (answered true then).
bool takeRowTag(const MultiPartComponentList::MultiPartComponentDefinition& row, DMFctDefTag& tag)
{
    // Category and number are written even when the answer is false; the caller then has to find
    // the group itself. Only the row 50, 51 with its groups 2 and 3 leads there.
    tag.setCategory(static_cast<short>(row.iCategory));
    tag.setID(1);
    if (row.iGroup != row.iGroupTwoPoints)
        return false;
    tag.setGroup(static_cast<short>(row.iGroup));
    return true;
}

} // namespace

// The contacts must come in the order of the row. A mirrored device fits only through a row of its
// own, as 11, 12, 13 and 13, 12, 11 do.
bool MultiPartComponentList::isMultiPartComponent(const ProjectHandle& /*hProject*/, const ZefOneContactDefinition& c1,
                                                  const ZefOneContactDefinition& c2, const ZefOneContactDefinition& c3,
                                                  DMFctDefTag& tag) const
{
    for (const MultiPartComponentDefinition& row : m_defList) {
        if (row.iPart3 == -1)
            continue;
        if (c1.m_iBauteilFlag != row.iPart1 || c2.m_iBauteilFlag != row.iPart2 || c3.m_iBauteilFlag != row.iPart3)
            continue;
        if (takeRowTag(row, tag))
            return true;
        // Each row of three parts has the group 1 twice, so takeRowTag answers true for it; this
        // reports a table row that breaks the rule.
        ZEF_ASSERT(false, L"MultiPartComponentList", 926);
    }
    return false;
}

// As above for two contacts. On false the tag may already hold the category and number of a row,
// so it counts only when the answer is true.
bool MultiPartComponentList::isMultiPartComponent(const ProjectHandle& hProject, const ZefOneContactDefinition& c1,
                                                  const ZefOneContactDefinition& c2, DMFctDefTag& tag,
                                                  int iLibraryIndex) const
{
    for (const MultiPartComponentDefinition& row : m_defList) {
        if (row.iPart3 != -1 || c1.m_iBauteilFlag != row.iPart1 || c2.m_iBauteilFlag != row.iPart2)
            continue;
        // Two contacts of component flag 2 are one device only as a change-over contact drawn
        // with symbols 16 and 18.
        if (row.iPart1 == 2 && row.iPart2 == 2 &&
            !((c1.m_iSymbolNumber == 16 && c2.m_iSymbolNumber == 18) ||
              (c1.m_iSymbolNumber == 18 && c2.m_iSymbolNumber == 16)))
            continue;
        if (takeRowTag(row, tag))
            return true;
        ZEF_ASSERT(c2.m_iBauteilFlag == 51, L"MultiPartComponentList", 838);
        int iLibrary = iLibraryIndex;
        // With a project set, the library is the one mapped to the symbol file of the second
        // contact, and the index given by the caller is not used.
        if (m_pProject) {
            const int iSlot = m_pProject->getSymbolFileIndex(0, c2.m_sSymbolFile);
            iLibrary = ZefSymbolMappingManager::getInstance()->getMappedSymbolFileId(
                ZefSymbolMappingManager::SlotPair(iSlot, 0));
        }
        // Negative numbers mean no library or no symbol, and would become large valid-looking ones
        // in the casts below.
        if (iLibrary < 0 || c2.m_iSymbolNumber < 0)
            continue;
        const SymbolVariantHandle hVariant = DMProject::getSymbolVariant(
            hProject, static_cast<std::uint16_t>(iLibrary), static_cast<std::uint16_t>(c2.m_iSymbolNumber), 0);
        const int iPoints = hVariant.isValid() ? hVariant.getGraphTermDefCount() : 0;
        // The second contact's symbol decides the group: one connection point gives 2, two give 3.
        // With another count, or without the symbol, the contacts are no device.
        if (iPoints == 1 || iPoints == 2) {
            tag.setGroup(static_cast<short>(iPoints == 1 ? row.iGroup : row.iGroupTwoPoints));
            return true;
        }
    }
    return false;
}

// Lists each symbol under every row of its category and group. One of category 203 and group 1
// thus lands in all rows but the last; which of them it draws is settled later by name and
// connection points.
void MultiPartComponentList::initSymbolListWithOneLibrary(const SymbolLibraryHandle& hLibrary, int iLibraryIndex)
{
    DMSymbolQuery query(hLibrary.getDatabaseId(), 0);
    query.getSymbols();
    for (const SymbolHandle& symbolHandle : query) {
        if (!ZEF_ASSERT(symbolHandle.isValid(), L"MultiPartComponentList", 130))
            continue;
        const DMFctDefTag tag = symbolHandle.getFctDefTag();
        for (int r = 0; r < kDefinitionCount; ++r) {
            const MultiPartComponentDefinition& row = m_defList[r];
            if (tag.getCategory() != row.iCategory)
                continue;
            if (tag.getGroup() == row.iGroup || (row.iGroupTwoPoints != -1 && tag.getGroup() == row.iGroupTwoPoints))
                m_candidates[r].emplace_back(iLibraryIndex, symbolHandle.getId());
        }
    }
}

// Collects what the device's symbol must have: the joined name, the connection points relative to
// the first part, the variant and perhaps another id. sId is written only when a part changes it,
// so the caller presets it.
bool MultiPartComponentList::getComponentProperty(const COMPONENT& component, ConnectionSet& connections, int& iVariant,
                                                  std::int16_t& sId, EString& name) const
{
    iVariant = -1;
    const ZefSymbolInstance* pFirst = nullptr;
    const ZefSymbolInstance* pPrevious = nullptr;
    ZefSymbolMappingManager* pMapping = ZefSymbolMappingManager::getInstance();
    for (const std::unique_ptr<ZefSymbolInstance>& pPart : component.componentList) {
        // The part's own symbol, from the library its page places it from.
        const ZefSymbolMappingManager::SlotPair slot =
            ZefSymbolMappingManager::slotOfSymbolFile(pPart->getSymbolFile(), component.bOldPageType20);
        EString partName;
        // The part is looked up twice: here under its own number, for the name, and below through
        // the mapping, for the variant, the tag and the connection points.
        const SymbolHandle hOwn = symbolOfNumber(libraryDatabase(m_pProject, pMapping->getMappedSymbolFileId(slot)),
                                                 pPart->getSchaltzeichenNummer());
        if (hOwn.isValid())
            partName = hOwn.getName();

        const ZefSymbolMappingResult mapped =
            pMapping->getMappedSymbolData(slot, pPart->getSchaltzeichenNummer(), pPart->getSymbolWinkel(), true);
        const DbDatabaseId db = libraryDatabase(m_pProject, mapped.m_symbolData.getSymbolLibId());
        // A part without a mapped symbol adds neither name nor points. If it is the leftmost, the
        // next one takes its place as the origin of the offsets.
        if (!mapped.m_symbolData.isValid() || db == DB_ID_NONE)
            continue;
        const SymbolHandle hSymbol = symbolOfNumber(db, mapped.m_symbolData.getSymbolId());
        if (!hSymbol.isValid()) {
            zefDebugTrace(L"MultiPartComponentList", 518, L"Symbol nicht gefunden!");
            return false;
        }
        // The mapped symbol's name serves only when the part's own symbol gave none.
        if (partName.isEmpty())
            partName = hSymbol.getName();
        const int iFlag = pPart->getBauteilTyp();
        const DMFctDefTag tag = hSymbol.getFctDefTag();
        takeVariantOfFlag(iFlag, tag, mapped.m_symbolData.getVariant(), iVariant, sId);
        renameConnectionPart(hSymbol, partName, iVariant);
        EPoint offset;
        if (!pPrevious) {
            name = partName;
            pFirst = pPart.get();
        } else {
            // The gap to the previous part goes into the name as 1 or 2. Parts A, B and C at x
            // 100, 200 and 400 have gaps of 100 and 200, which gives A_1_B_2_C.
            const int iGap = pPart->getSignedXPos() - pPrevious->getSignedXPos();
            name += EString(L"_") + (iGap > 165 ? L"2" : L"1") + L"_" + partName;
            // Unlike the gap, the offset is measured from the first part, the common origin of all
            // points.
            ZefBaseDocument::s_computeRelativePoint(pPart->getSignedXPos() - pFirst->getSignedXPos(),
                                                    pPart->getSignedYPos() - pFirst->getSignedYPos(), offset);
        }
        // The points are those of the part's own mapped variant, even where iVariant was set to 6
        // or by another part.
        addConnections(hSymbol.getVariant(mapped.m_symbolData.getVariant()), offset, connections);
        pPrevious = pPart.get();
    }
    // Also reached when every part was passed over; iVariant is then still -1, and the caller
    // refuses the device.
    return true;
}

bool MultiPartComponentList::createMultiPartComponent(int iRow, COMPONENT& component)
{
    // Cleared before any test, so a device that is refused holds no instance of an earlier run.
    component.imported = false;
    component.pInstance = nullptr;
    if (m_candidates[iRow].empty())
        return false;
    ConnectionSet connections;
    int iVariant = -1;
    std::int16_t sId = -1;
    EString name;
    // A negative variant means that no part supplied one, so there is no variant of a candidate to
    // compare.
    if (!getComponentProperty(component, connections, iVariant, sId, name) || iVariant < 0)
        return false;
    // The first candidate that agrees in name, number of points and the points themselves is
    // taken.
    for (const auto& candidate : m_candidates[iRow]) {
        const SymbolLibraryHandle symbolLibraryHandle =
            DMSymbolLibrary::getSymbolLibrary(libraryDatabase(m_pProject, candidate.first));
        if (!ZEF_ASSERT(symbolLibraryHandle.isValid(), L"MultiPartComponentList", 559))
            continue;
        const SymbolHandle hSymbol = symbolOfNumber(symbolLibraryHandle.getDatabaseId(), candidate.second);
        if (!hSymbol.isValid() || hSymbol.getName() != name)
            continue;
        const SymbolVariantHandle hVariant = hSymbol.getVariant(iVariant);
        // The equal count is also what keeps std::equal below from running past the end of
        // `connections`, as it is given no end for it.
        if (!hVariant.isValid() || hVariant.getGraphTermDefCount() != static_cast<int>(connections.size()))
            continue;
        ConnectionSet own;
        for (int i = 0; i < hVariant.getGraphTermDefCount(); ++i) {
            const EPoint position = hVariant.getTerminalPos(i);
            own.insert(Connection{position.getX(), position.getY(), hVariant.getTerminalDirection(i)});
        }
        if (!std::equal(own.begin(), own.end(), connections.begin()))
            continue;
        DMFctDefTag tag = hSymbol.getFctDefTag();
        // Only a part that asked for another id, such as 1 for flag 2 with id 3, overrides the one
        // of the found symbol.
        if (sId != -1)
            tag.setID(sId);
        makeNewSymbol(component, candidate.first, candidate.second, iVariant, tag);
        return true;
    }
    zefDebugTrace(L"MultiPartComponentList", 634, L"Die Variante %d des Symbol %s konnte nicht gefunden werden!",
                  iVariant, name);
    return false;
}

// Builds the device's instance; the parts stay in the list, where findMultiPartComponent still
// finds them. There must be at least one part.
void MultiPartComponentList::makeNewSymbol(COMPONENT& component, int iLibraryIndex, int iSymbolId, int iVariant,
                                           const DMFctDefTag& tag)
{
    // The connection points of all parts go to the device, part by part from left to right.
    std::vector<ZefConnectionPoint> points;
    for (const std::unique_ptr<ZefSymbolInstance>& pPart : component.componentList)
        for (const ZefConnectionPoint& point : pPart->getZefConnectionPointList())
            points.push_back(point);
    const ZefSymbolInstance* pFirst = component.componentList.begin()->get();
    component.pInstance = ZefSymbolInstance::createObject(nullptr);
    ZefSymbolInstance* pInstance = component.pInstance.get();
    // Messages about the device name the place of its first part.
    pInstance->takeRecordPlaceOf(*pFirst);
    pInstance->setXPos(pFirst->getSignedXPos());
    pInstance->setYPos(pFirst->getSignedYPos());
    pInstance->setSymbolFile(pFirst->getSymbolFile());
    pInstance->setSchaltzeichenNummer(iSymbolId);
    // The angle field carries the variant of the symbol.
    pInstance->setSymbolWinkel(iVariant);
    const int iFlag = getBauteilFlag(component);
    pInstance->setBauteilTyp(iFlag < 0 ? 255 : iFlag);
    pInstance->setMultiPartFctDefTag(tag);
    // The symbol may lie in another library than the one the first part's symbol file maps
    // to: the device shows the symbol that was found, not the one of that number in the first
    // part's library.
    pInstance->setMultiPartSymbolData(DMSymbolData(static_cast<std::uint16_t>(iLibraryIndex),
                                                   static_cast<std::uint16_t>(iSymbolId),
                                                   static_cast<std::uint8_t>(iVariant)));
    pInstance->setConnectionPointList(points);
    // Designation, articles and texts come from the first part alone; those of the other parts are
    // not merged in.
    pInstance->setDeviceDesignation(pFirst->getZefDeviceDesignation());
    pInstance->setArtikelList(pFirst->getArtikelList());
    pInstance->setZusatzText(pFirst->getZusatzText());
    pInstance->setElektrKenngroessen(pFirst->getElektrKenngroessen());
    pInstance->setFunktionsText(pFirst->getFunktionsText());
    pInstance->setRealFunktionsText(pFirst->getRealFunktionsText());
    pInstance->setEinbauOrt(pFirst->getEinbauOrt());
    pInstance->setDeviceTagPropertyInst(pFirst->getDeviceTagPropertyInst());
}

// Destroys the parts but leaves the device in its set, where it no longer has a place in the
// order. The callers therefore remove it by iterator or clear the whole map, without a search in
// between.
void MultiPartComponentList::deleteParts(COMPONENT& component) { component.componentList.clear(); }

void MultiPartComponentList::createMultiPartComponents(const ZefProject* pProject)
{
    // Set before the devices are made: the library lookups go through it and find no database
    // without a project.
    m_pProject = pProject;
    initSymbolList(pProject);
    DMTransactionHelper transaction(true);
    try {
        for (auto& page : m_componentMap)
            for (const std::unique_ptr<COMPONENT>& pComponent : page.second) {
                // A device of one part is no failure: it keeps its part and stays in the list.
                if (pComponent->componentList.size() < 2)
                    continue;
                const int iRow = getDefineNumber(*pComponent);
                // Only the device's contents are emptied here. Erasing it at this point would
                // invalidate the iterator of the running loop.
                if (iRow == -1 || !createMultiPartComponent(iRow, *pComponent))
                    deleteParts(*pComponent);
            }
    } catch (EBaseException&) {
        // What was done up to the exception is committed before it goes on to the caller.
        transaction.commit();
        throw;
    }
    // Devices that lost their parts and pages without devices leave the list; emptied devices
    // are removed by iterator, never compared.
    for (auto page = m_componentMap.begin(); page != m_componentMap.end();) {
        ComponentSet& set = page->second;
        for (auto it = set.begin(); it != set.end();) {
            if ((*it)->componentList.empty()) {
                it = set.erase(it);
            } else {
                ++it;
            }
        }
        if (set.empty()) {
            page = m_componentMap.erase(page);
        } else {
            ++page;
        }
    }
    transaction.commit();
}

// Finds the device of any of its parts, not just the first: addCandidate admitted only parts with
// the first one's tag and y, so each of them leads to the same range. Null for a component of
// another type or one in no device.
MultiPartComponentList::COMPONENT*
MultiPartComponentList::findMultiPartComponent(const EString& pageName, const ZefBaseComponent* pComponent) const
{
    const ZefSymbolInstance* pInstance = dynamic_cast<const ZefSymbolInstance*>(pComponent);
    if (!pInstance)
        return nullptr;
    auto page = m_componentMap.find(pageName);
    if (page == m_componentMap.end())
        return nullptr;
    auto range = page->second.equal_range(pInstance);
    // Several devices may share tag and y; the one that has a part at this x is the answer.
    for (auto it = range.first; it != range.second; ++it)
        if ((*it)->componentList.count(pInstance))
            return it->get();
    return nullptr;
}

// Compares the x position, not the address, so it is meant for a component already known to belong
// to this device.
bool MultiPartComponentList::isFirstPart(const COMPONENT& component, const ZefBaseComponent* pComponent)
{
    const ZefSymbolInstance* pInstance = dynamic_cast<const ZefSymbolInstance*>(pComponent);
    if (!pInstance || component.componentList.empty())
        return false;
    return pInstance->xPos() == (*component.componentList.begin())->xPos();
}

// Brings the object back to its initial state, so that it can serve another import.
void MultiPartComponentList::clearList()
{
    for (auto& page : m_componentMap) {
        for (const std::unique_ptr<COMPONENT>& pComponent : page.second) {
            deleteParts(*pComponent);
            pComponent->pInstance.reset();
        }
    }
    m_componentMap.clear();
    // The candidate symbols belong to this import's libraries: the next import finds its own.
    for (auto& candidates : m_candidates)
        candidates.clear();
    // Without this the next import would keep the emptied candidate lists and find no symbol for
    // its devices.
    m_bCandidatesInitialised = false;
    // From here on isMultiPartComponent uses the library index its caller gives.
    m_pProject = nullptr;
}
