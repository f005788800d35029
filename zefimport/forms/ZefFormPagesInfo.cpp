/*
 * Collects finished report pages in m_group and turns each group into evaluation blocks, one
 * embedded in every page of it. addFormPageInfo drives this: it asks isCompatibleToExistingList
 * whether the record continues the group, flushes through createFormEvaluationBlocks when it does
 * not, and only then appends. The flush fills a block in a fixed order, because later steps set
 * values again that earlier ones wrote: output groups, hierarchy filter, connection list,
 * parameter set. Filters are built as conditions in a DMPddObjectFilter and stored in the block as
 * text. The last group stays pending until createFormEvaluationBlocks is called once more from
 * outside.
 */
#include "forms/ZefFormPagesInfo.h"

#include "forms/ZefFormInfoTables.h"
#include "forms/ZefReportSchemaTables.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefV5GetParameterSet.h"

#include <corekit/ETime.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <modelfilters/DMPddObjectFilter.h>
#include <projmodel/DMEvaluationBlock.h>
#include <services/IXFgFormGeneratorLog.h>
#include <sysio/EFileName.h>

#include <vector>

namespace {

// A property of connections that every connection list asks to be 1; what it holds for the host is
// not known here, so it is named by its number.
constexpr std::uint16_t kConnectionListValue20121 = 20121;

// A condition of the report filters: property (id, 0) compared with the value.
DMFilterCondition condition(unsigned short property, const EString& value, bool negated = false,
                            int compareOperator = 0)
{
    // Callers vary only the property, the value, the negation and the operator. The default
    // operator 0 serves the plain conditions, while pushRangeConditions passes 3 for its lower and
    // 4 for its upper bound.
    return DMFilterCondition(0, true, negated, EPropDescr(property, 0), compareOperator, value, false, true);
}

// "id,value;" of a hierarchy filter.
EString hierarchyCondition(unsigned short property, const EString& value)
{
    // The closing semicolon belongs to each condition, so several can be joined by plain
    // concatenation: id 7 with A and id 8 with B become "7,A;8,B;". setHierachyFilter relies on
    // this for plant and location.
    return EString::number(static_cast<long long>(property)) + L"," + value + L";";
}

// The supplementary field of a strip overview that shows terminal strips and plugs.
const wchar_t* const kTerminalsAndPlugsField = L"VEMORA5";

bool isOneOf(unsigned char type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// The next "||" or "&&" of a text from a position (-1 when there is none).
int nextSeparator(const EString& text, int from, bool& isOr)
{
    // Both separators are searched and the nearer one wins: in "a&&b||c" from 0 they lie at 4 and
    // 1, so the result is 1 with isOr false. isOr is left untouched when the result is -1, so it
    // has a meaning only after a hit.
    const int orAt = text.findFirst(L"||", from);
    const int andAt = text.findFirst(L"&&", from);
    if (orAt < 0 && andAt < 0)
        return -1;
    isOr = orAt >= 0 && (andAt < 0 || orAt < andAt);
    return isOr ? orAt : andAt;
}

// Splits a filter text at "||" and "&&": each part to the handler, a logical or after a part
// that "||" ends.
template <class Part> void splitFilterText(DMPddObjectFilter& filter, const EString& text, Part part)
{
    // "a||b&&c" calls part with a, pushes the logical or, then calls part with b and c. The or has
    // to be pushed between the two parts it joins; an "&&" pushes nothing.
    int start = 0;
    bool isOr = false;
    for (int at = nextSeparator(text, start, isOr); at >= 0; at = nextSeparator(text, start, isOr)) {
        part(text.mid(start, at - start));
        if (isOr)
            filter.pushLogicalOr();
        // Both separators are two characters long, so one step fits either.
        start = at + 2;
    }
    part(text.mid(start));
}

// Every report of the output group kind goes by output group from now on.
void setSettingsToOutputGroups(const PageHandle& page, ZefOutputGroupKind kind)
{
    // The node is that of the page's database, not of the page, so the change reaches beyond the
    // block being written. The loop runs through the whole table because several settings can
    // belong to one kind.
    DMSettingNodeHandle node(page.getDatabaseId(), EString());
    for (std::size_t i = 0; i < g_zefKindOfOutputTableSize; ++i)
        if (g_zefKindOfOutputTable[i].outputGroups == kind)
            node.setIntSetting(g_zefKindOfOutputTable[i].setting, DMEvaluationBlock::KindOfOutput16);
}

} // namespace

ZefFormPagesInfo::~ZefFormPagesInfo() = default;

void ZefFormPagesInfo::addFormPageInfo(const ZefOneFormPageInfo& record)
{
    // A cable-layout record is kept even when it is not valid. Since isCompatibleToExistingList
    // refuses invalid records, such a page always flushes what is there and starts a group of its
    // own.
    if (record.isValid() || record.isCableLayout()) {
        if (!isCompatibleToExistingList(record))
            createFormEvaluationBlocks();
        // Appending comes after the flush; the other way round the new page would be listed in the
        // blocks of the group it does not fit.
        m_group.push_back(record);
    } else {
        createFormEvaluationBlocks();
    }
}

// Call this before the record is added, because m_group.back() has to be the preceding page. Only
// the passed record changes, and only if it has no collected value while the preceding page, of
// the same type and layout flag, has exactly one; with two or more there would be no telling which
// to take.
void ZefFormPagesInfo::correctCableLayoutFormPageInfo(ZefOneFormPageInfo& record) const
{
    if (!record.isValid() || m_group.empty())
        return;
    const ZefOneFormPageInfo& last = m_group.back();
    if (last.getType() != record.getType() || last.isCableLayout() != record.isCableLayout())
        return;
    std::vector<EString> own;
    std::vector<EString> lastValues;
    record.getCollectedValues(own);
    last.getCollectedValues(lastValues);
    if (own.empty() && lastValues.size() == 1)
        record.addValue(-2799, lastValues.front());
}

bool ZefFormPagesInfo::isCompatibleToExistingList(const ZefOneFormPageInfo& record) const
{
    if (!record.isValid())
        return false;
    // This test also guards the call of back() below, which needs a non-empty list.
    if (m_group.empty())
        return true;
    // Comparing with the last record is enough, as each member was compared with its predecessor
    // when it was added.
    const ZefOneFormPageInfo& last = m_group.back();
    const bool sameGroup = last.getType() == record.getType() && last.isCableLayout() == record.isCableLayout() &&
                           last.getOutputGroup() == record.getOutputGroup() &&
                           last.getParameterSetString() == record.getParameterSetString() &&
                           last.getConnectionListType() == record.getConnectionListType() &&
                           isSameKindOfOutputObject(last, record);
    // A cable-layout page also joins a group of cable pages.
    if (!sameGroup && !(record.isCableLayout() && last.getType() == 4))
        return false;
    // Beyond the equal group data, a page that is no device form continues a report only if the
    // page before it was full; a page with room left ends its report. Connection lists (type 19)
    // are exempt and join in either case.
    if (!record.isDeviceForm())
        return record.getType() == 19 || last.isFull();
    std::vector<EString> own;
    std::vector<EString> lastValues;
    record.getCollectedValues(own);
    last.getCollectedValues(lastValues);
    // Pages of a device form belong together only when both name the same single device: {A} and
    // {A} join, while {A} and {A, B}, or two pages without a value, do not.
    return own.size() == 1 && lastValues.size() == 1 && own.front() == lastValues.front();
}

bool ZefFormPagesInfo::isSameKindOfOutputObject(const ZefOneFormPageInfo& a, const ZefOneFormPageInfo& b)
{
    // The kinds have to be equal first, so kind 1 never matches kind 8 although both compare the
    // same fields. The case pairs are the same as in setHierachyFilter, and the two switches have
    // to change together.
    if (a.getKindOfOutput() != b.getKindOfOutput())
        return false;
    switch (a.getKindOfOutput()) {
    case 1:
    case 8:
        return a.getPlant() == b.getPlant() && a.getLocation() == b.getLocation();
    case 3:
    case 10:
        return a.getPlant() == b.getPlant();
    case 5:
    case 12:
        return a.getLocation() == b.getLocation();
    case 7:
    case 14:
        return a.getKKS() == b.getKKS();
    default:
        return true;
    }
}

int ZefFormPagesInfo::getConnectionListType(const ZefOneFormPageInfo& record)
{
    return record.getType() == 19 ? record.getConnectionListType() : 0;
}

EString ZefFormPagesInfo::deviceTagOf(const ZefOneFormPageInfo& record) const
{
    // Reads the front and back of m_group for the range, so it may run only while the group is
    // filled. The record decides which form of tag is used; the range itself is the same for each
    // page of the group.
    std::vector<EString> values;
    record.getCollectedValues(values);
    if (record.isDeviceForm())
        return values.size() == 1 ? values.front() : EString();
    if (values.empty())
        return L"...";
    // The range of the whole group: the first value of its first page to the last of its last.
    std::vector<EString> first;
    std::vector<EString> last;
    m_group.front().getCollectedValues(first);
    m_group.back().getCollectedValues(last);
    // With A1 and A5 on the first page and B2 and B9 on the last, the tag is "A1 ... B9". An end
    // page without values leaves its side empty.
    return (first.empty() ? EString() : first.front()) + L" ... " + (last.empty() ? EString() : last.back());
}

void ZefFormPagesInfo::createFormEvaluationBlocks()
{
    if (m_group.empty())
        return;
    // The page list is completed before the first block is made, since every block receives all
    // pages of the group, including those after its own.
    std::list<PageHandle> pages;
    for (const ZefOneFormPageInfo& record : m_group)
        pages.push_back(record.getPage());
    bool first = true;
    for (const ZefOneFormPageInfo& record : m_group) {
        const PageHandle page = record.getPage();
        const unsigned char type = record.getType();
        DMEvaluationBlock block = DMEvaluationBlock::createEmbedded(page);
        block.setPages(pages);
        block.setDeviceTag(deviceTagOf(record));
        block.setType(static_cast<char>(type));
        block.setForm(page.getPropertyText(EPropDescr(ZefPropertyId::PageFormName, 0)));
        if (type == 29)
            block.setUseFormForUpdate(true);

        const bool withOutputGroup = !record.getOutputGroup().isEmpty();
        // A type that answers yes to both questions is treated as terminal and plug, because that
        // test comes first below.
        if (withOutputGroup && (record.hasTerminalOrPlugOutPutGroups(type) || record.hasCableOutPutGroups(type))) {
            // One output per output group, for this and every later report of the kinds.
            block.setHierarchyFilter(hierarchyCondition(ZefPropertyId::OutputGroup, record.getOutputGroup()));
            block.setKindOfOutput(DMEvaluationBlock::KindOfOutput16);
            if (record.hasTerminalOrPlugOutPutGroups(type))
                setSettingsToOutputGroups(page, ZefOutputGroupKind::TerminalAndPlug);
            else
                setSettingsToOutputGroups(page, ZefOutputGroupKind::Cable);
        }
        // Types 15, 21 and 23 skip this step when they have an output group: setHierachyFilter
        // sets the kind of output in each of its cases and would replace KindOfOutput16 from
        // above.
        if (isOneOf(type, {13, 14, 22, 30}) || (isOneOf(type, {15, 21, 23}) && !withOutputGroup))
            setHierachyFilter(block, record);
        if (type == 19)
            setConnectionListEvaluationBlocks(block, record);
        if (type == 15 && record.hasTerminalsAndPlugs()) {
            block.setSupplementaryField(kTerminalsAndPlugsField);
            EString name;
            page.getIdentifiingName(name);
            ZefMessages::tell(ZefMessageId::StripOverview, name);
        }
        if (ZefV5GetParameterSet::isParameterSetPageType(type))
            setParameterSetEvaluationBlocks(block, record, type);
        // The page's creator (11020) and the time it was made (11021).
        block.setCreator(page.getPropertyText(EPropDescr(11020, 0)));
        ETime created;
        page.getProperty(EPropDescr(11021, 0), created);
        block.setCreateDate(created);
        block.setAutoDescribe(true);
        // Only the first page of a group is logged, so a report of many pages gives one log entry,
        // and only for these four types.
        if (first && isOneOf(type, {13, 19, 22, 30})) {
            AfInterfaceSmartPtr<IXFgFormGeneratorLog> log(L"IXFgFormGeneratorLog", L"ZefFormPagesInfo", 380);
            if (log.isValid()) {
                EString name;
                page.getIdentifiingName(name);
                log->logBlock(block, name, false);
            }
        }
        first = false;
    }
    // Cleared only after the loop, because deviceTagOf still reads the group for the last page.
    // From here on another call returns at once, so no page gets a second block.
    m_group.clear();
}

void ZefFormPagesInfo::setHierachyFilter(DMEvaluationBlock& block, const ZefOneFormPageInfo& record)
{
    // Kinds 8, 10, 12 and 14 are folded onto 1, 3, 5 and 7, the kinds with the same hierarchy
    // fields; 10, for example, filters by plant alone and is stored as KindOfOutput3.
    switch (record.getKindOfOutput()) {
    case 1:
    case 8:
        block.setHierarchyFilter(hierarchyCondition(ZefPropertyId::PlantHierarchy, record.getPlant()) +
                                 hierarchyCondition(ZefPropertyId::LocationHierarchy, record.getLocation()));
        block.setKindOfOutput(DMEvaluationBlock::KindOfOutput1);
        break;
    case 3:
    case 10:
        block.setHierarchyFilter(hierarchyCondition(ZefPropertyId::PlantHierarchy, record.getPlant()));
        block.setKindOfOutput(DMEvaluationBlock::KindOfOutput3);
        break;
    case 5:
    case 12:
        block.setHierarchyFilter(hierarchyCondition(ZefPropertyId::LocationHierarchy, record.getLocation()));
        block.setKindOfOutput(DMEvaluationBlock::KindOfOutput5);
        break;
    case 7:
    case 14:
        block.setHierarchyFilter(hierarchyCondition(ZefPropertyId::DocumentTypeHierarchy, record.getKKS()));
        block.setKindOfOutput(DMEvaluationBlock::KindOfOutput7);
        break;
    default:
        // No hierarchy filter is written here, so one set earlier for an output group stays in the
        // block.
        block.setKindOfOutput(DMEvaluationBlock::KindOfOutput0);
        break;
    }
}

void ZefFormPagesInfo::setConnectionListEvaluationBlocks(DMEvaluationBlock& block, const ZefOneFormPageInfo& record)
{
    block.setKindOfOutput(DMEvaluationBlock::KindOfOutput0);
    block.setUseFormForUpdate(true);
    DMPddObjectFilter filter;
    const int listType = record.getConnectionListType();
    // The first row with the list type decides, and the return below keeps the fallback conditions
    // out of its filter. Nothing is pushed for rows that are passed over, so the filter is still
    // empty when the fallback starts.
    for (std::size_t i = 0; record.getType() == 19 && i < g_zefConnectionListTableSize; ++i) {
        const ZefConnectionListRow& row = g_zefConnectionListTable[i];
        if (row.connectionListType != listType)
            continue;
        const EString name = ZefErrorManager::text(row.schemaNameText);
        filter.pushCondition(condition(ZefPropertyId::FluidCraft, row.value20466));
        filter.pushCondition(condition(kConnectionListValue20121, L"1"));
        filter.pushFunctionDefinition(L"4.1.15", 0);
        // The logical or has to stand between the two function definitions, as it joins what is
        // pushed before it with what follows.
        filter.pushLogicalOr();
        filter.pushFunctionDefinition(L"4.1.16", 0);
        block.setFilterSchemaName(name);
        block.setFilterSchemaData(filter.getEStringFromConditions());
        block.setNewPageSchemaName(name);
        block.setNewPageSchemaData(L"20466;");
        return;
    }
    // Every other connection list: electrical connections that are no cable wires.
    filter.pushCondition(condition(ZefPropertyId::FluidCraft, L"0"));
    filter.pushCondition(condition(kConnectionListValue20121, L"1"));
    filter.pushCondition(condition(ZefPropertyId::PointOnCableLine, L"0"));
    filter.pushFunctionDefinition(L"4.1.7", 0);
    filter.setNegation(true);
    block.setFilterSchemaName(ZefErrorManager::text(ZefMessageId::FilterSchemeElectrical));
    block.setFilterSchemaData(filter.getEStringFromConditions());
}

namespace {

// The sort schema of the parameter set (value 1005 picks the row of the sort table); sortValue
// is the value read (-1 when there is none).
EString sortDataOf(const ZefV5GetParameterSet& set, unsigned char type, bool namedSet, int& sortValue)
{
    // The -1 is set before the lookup so that the caller gets a defined value when the set has no
    // 1005. pushRangeConditions then falls back to property 22003.
    sortValue = -1;
    const bool hasSort = set.getValue(1005, sortValue);
    EString sortData;
    for (std::size_t i = 0; hasSort && i < g_zefSortSchemaTableSize; ++i) {
        const ZefSortSchemaRow& row = g_zefSortSchemaTable[i];
        if (row.value1005 != sortValue)
            continue;
        // Two cases take the row's alternative schema: sort value 2 on type 30, and sort value 14
        // with the set named in the project parameters. A row without an alternative keeps its
        // normal data, and a value without a row gives an empty text.
        const bool other = (sortValue == 2 && type == 30) || (sortValue == 14 && namedSet);
        sortData = other && row.otherData ? row.otherData : row.data;
    }
    return sortData;
}

// Which parts a parts list takes in (values 1004, 1045, 1046; 2 when missing); every other
// report whether it dissects assemblies (value 1003).
void setPartsTakenIn(DMEvaluationBlock& block, const ZefV5GetParameterSet& set, unsigned char type)
{
    if (type == 13) {
        int value = 2;
        set.getValue(1004, value);
        block.setIncludeDeviceTagsWithoutPartNumber(value);
        // The variable is shared by the three lookups and has to be reset before each; otherwise a
        // missing 1045 would take over what 1004 held.
        value = 2;
        set.getValue(1045, value);
        block.setIncludeTerminalParts(value);
        value = 2;
        set.getValue(1046, value);
        block.setIncludeCableParts(value);
    } else {
        int dissect = 0;
        // The lookup stands left of the && so that dissect is filled before it is tested. A
        // missing value counts like 0 and gives -1.
        block.setDissectAssemblies(set.getValue(1003, dissect) && dissect != 0 ? 1 : -1);
    }
}

// The crafts the report takes (value 1012, a bit per craft; all when missing).
void pushCraftCondition(DMPddObjectFilter& filter, const ZefV5GetParameterSet& set)
{
    int crafts = 0;
    if (!set.getValue(1012, crafts)) {
        filter.pushCondition(condition(ZefPropertyId::FluidCraft, L"0"));
        return;
    }
    // The bits do not follow the order of the craft numbers: 4 stands for craft 5 and 8 for craft
    // 4. A value of 5 (bits 1 and 4) gives "2;5;", and 12 gives "5;4;".
    EString text;
    if (crafts & 1)
        text += L"2;";
    if (crafts & 2)
        text += L"3;";
    if (crafts & 4)
        text += L"5;";
    if (crafts & 8)
        text += L"4;";
    filter.pushCondition(condition(ZefPropertyId::FluidCraft, text));
}

// The range of a report of type 30: from and to (values 1042, 1043) of the sorted property,
// value 1044 and the choice of value 1014 ("*" and 259 take everything).
void pushRangeConditions(DMPddObjectFilter& filter, const ZefV5GetParameterSet& set, int sortValue)
{
    // The sorted property (20481 for sort value 2, else 22003; the sort schemas of values 1 and 16
    // sort by them); 22008 the property value 1044 filters. What they hold for the host is not
    // known here.
    const unsigned short range = sortValue == 2 ? 20481 : 22003;
    // Starting from "*" makes a missing bound count as an open one. With from "10" and no upper
    // bound, a single condition with operator 3 is pushed.
    EString from = L"*";
    EString to = L"*";
    EString value1044 = L"*";
    set.getValue(1042, from);
    set.getValue(1043, to);
    set.getValue(1044, value1044);
    if (from != L"*")
        filter.pushCondition(condition(range, from, false, 3));
    if (to != L"*")
        filter.pushCondition(condition(range, to, false, 4));
    if (value1044 != L"*")
        filter.pushCondition(condition(22008, value1044));
    int value1014 = 0;
    // A missing value adds no condition, just like 259. For 257 the "*" condition is negated, and
    // any other value pushes it as it is.
    if (set.getValue(1014, value1014) && value1014 != 259)
        filter.pushCondition(condition(ZefPropertyId::CablePageName, L"*", value1014 == 257));
}

// The value filters of the parameter set, by the value filter table ("*" filters nothing).
void pushValueFilters(DMPddObjectFilter& filter, const ZefV5GetParameterSet& set)
{
    for (std::size_t i = 0; i < g_zefValueFilterTableSize; ++i) {
        const ZefValueFilterRow& row = g_zefValueFilterTable[i];
        EString text;
        set.getValue(row.value, text);
        if (text == L"*")
            continue;
        int negation = 0;
        const bool negated = set.getValue(row.operatorValue, negation) && negation != 0;
        // Property 0 in the table marks a row whose text combines plant and location; it has no
        // single property and is taken apart by pushAOData.
        if (row.property == 0)
            ZefFormPagesInfo::convertAOParameterSetFilter(filter, text, negated);
        else
            ZefFormPagesInfo::convertParameterSetFilter(filter, text, negated, row.property);
    }
}

} // namespace

void ZefFormPagesInfo::setParameterSetEvaluationBlocks(DMEvaluationBlock& block, const ZefOneFormPageInfo& record,
                                                       unsigned char type)
{
    const EString schemaName = EFileName(record.getParameterSetString()).getFileName(false);
    bool namedSet = false;
    if (type == 22 || type == 30) {
        EString named;
        if (ZefSettings::s_ZefProjectParam.getValue(
                type == 22 ? ZefOldParameter::ParameterSetOfType22 : ZefOldParameter::ParameterSetOfType30, named))
            namedSet = named.upper() == schemaName;
    }
    const ZefV5GetParameterSet* set = record.getParameterSet();
    if (set) {
        // sortDataOf has to run before the filter is built, because it also delivers the sort
        // value by which pushRangeConditions chooses its property.
        int sortValue = -1;
        const EString sortData = sortDataOf(*set, type, namedSet, sortValue);
        block.setSortSchemaName(schemaName);
        block.setSortSchemaData(sortData);
        setPartsTakenIn(block, *set, type);

        DMPddObjectFilter filter;
        pushCraftCondition(filter, *set);
        if (type == 30)
            pushRangeConditions(filter, *set, sortValue);
        pushValueFilters(filter, *set);
        const EString filterData = filter.getEStringFromConditions();
        // The filter schema is named only when it has content, whereas the sort schema above is
        // set even if its data is empty. Both carry the name of the parameter set.
        if (!filterData.isEmpty()) {
            block.setFilterSchemaName(schemaName);
            block.setFilterSchemaData(filterData);
        }
    }
    block.setUseFormForUpdate(true);
}

void ZefFormPagesInfo::convertParameterSetFilter(DMPddObjectFilter& filter, const EString& text, bool negated,
                                                 unsigned short property)
{
    // Without "&&" the alternatives fit into one condition as a value list, "a||b" becoming "a;b",
    // and the negation goes on that condition.
    if (text.findFirst(L"&&") < 0) {
        EString value = text;
        value.replaceSubstr(L"||", L";");
        filter.pushCondition(condition(property, value, negated));
        return;
    }
    // Here the negation is given to the block and the parts are pushed without it, so it covers
    // the whole expression and not its single parts. "a&&b||c" yields the block, a, b, the logical
    // or and c.
    filter.pushLogicalAndBlock(negated);
    splitFilterText(filter, text,
                    [&filter, property](const EString& part) { filter.pushCondition(condition(property, part)); });
}

void ZefFormPagesInfo::convertAOParameterSetFilter(DMPddObjectFilter& filter, const EString& text, bool negated)
{
    filter.pushLogicalAndBlock(negated);
    if (text.isEmpty())
        return;
    splitFilterText(filter, text, [&filter](const EString& part) { pushAOData(filter, part); });
}

void ZefFormPagesInfo::pushAOData(DMPddObjectFilter& filter, const EString& part)
{
    // The two signs may come in either order: "=P1+L1" and "+L1=P1" both give plant P1 and
    // location L1, while "+L1" or "=P1" alone fills one of them. The last occurrence of each sign
    // is the one that counts.
    const int equals = part.findLast(L'=');
    const int plus = part.findLast(L'+');
    EString plant;
    EString location;
    if (equals < 0) {
        location = part.mid(1);
    } else if (plus < 0) {
        plant = part.mid(1);
    } else if (equals < plus) {
        plant = part.mid(equals + 1, plus - equals - 1);
        location = part.mid(plus + 1);
    } else {
        location = part.mid(plus + 1, equals - plus - 1);
        plant = part.mid(equals + 1);
    }
    // The plant (1120) and the location (1220) of the objects the report lists.
    if (!plant.isEmpty())
        filter.pushCondition(condition(1120, plant));
    if (!location.isEmpty())
        filter.pushCondition(condition(1220, location));
}
