// Finishing passes of connections and cables: the cable data that cable pages kept, copied
// to the cables of that name; the connection functions paired with their counterparts; the
// composition texts of the cables; the host's cable creation and the completion of the cables
// from the cable catalogue.

#include "frame/ZefPropertyId.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <corekit/EContext.h>
#include <listgather/EsCableNameListCollector.h>
#include <objhandles/BaseHandle.h>
#include <modelcore/DMSchemeProjectSetting.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMFunctionQuery.h>
#include <projmodel/PageHandle.h>
#include <services/IEsCableServices.h>
#include <services/IXCCableCreator.h>
#include <taskmeter/EProgress.h>

#include <list>
#include <set>
#include <tuple>

namespace {

// A property text of a function with its line feeds and every blank removed.
EString compactText(const DMFunctionHandle& function, unsigned short id)
{
    EString text = function.getPropertyText(EPropDescr(id, 0));
    text.removeLineFeedsAndWhitespaces();
    text.replaceSubstr(L" ", L"", true, false);
    return text;
}

// What pairs two connection functions: their function definition, their property 20005 and the
// compact texts of 20407 and 20400, ordered in that sequence.
struct ConnectionKey {
    DMFctDefTag tag;
    EString text20005;
    EString text20407;
    EString text20400;

    bool operator<(const ConnectionKey& o) const
    {
        const auto tagOf = [](const DMFctDefTag& t) {
            return std::make_tuple(t.getCategory(), t.getGroup(), t.getID());
        };
        if (tagOf(tag) != tagOf(o.tag))
            return tagOf(tag) < tagOf(o.tag);
        const std::wstring& a = text20005;
        const std::wstring& b = o.text20005;
        if (a != b)
            return a < b;
        const std::wstring& c = text20407;
        const std::wstring& d = o.text20407;
        if (c != d)
            return c < d;
        return static_cast<const std::wstring&>(text20400) < static_cast<const std::wstring&>(o.text20400);
    }
};

bool isTextGroup(const DMFctDefTag& tag) { return tag.getGroup() == 2 || tag.getGroup() == 4; }

// A function whose displayed property texts show 20037 shows 20039 there instead; the texts that
// showed 20039 already are hidden. A function without a text of 20037 keeps its texts.
void moveDisplayedText(const DMFunctionHandle& function)
{
    std::vector<DMContextPropertyInstanceHandle> texts = function.getPropertyInstances();
    bool shows20037 = false;
    for (const DMContextPropertyInstanceHandle& text : texts)
        shows20037 = shows20037 || text.getPropId() == ZefPropertyId::DisplayedText20037;
    if (!shows20037)
        return;
    for (DMContextPropertyInstanceHandle& text : texts) {
        if (text.getPropId() == ZefPropertyId::DisplayedText20039)
            text.setInvisible(true);
        else if (text.getPropId() == ZefPropertyId::DisplayedText20037)
            text.setPropId(ZefPropertyId::DisplayedText20039);
    }
}

// A connection function of group 2 or 4 drops its texts 20400 and 20407 and shows 20039 in
// place of 20037.
void dropConnectionTexts(DMFunctionHandle& function)
{
    function.removeProperty(EPropDescr(ZefPropertyId::PlcAddress, 0));
    moveDisplayedText(function);
    function.removeProperty(EPropDescr(ZefPropertyId::PlcMasterAddress, 0));
}

// The function at the other end of the one wire of a placement: the wire must be the only one
// of type 2 at the placement, on either side.
DMFunctionHandle otherEndOfSingleWire(unsigned long databaseId, const DMFunctionHandle& function)
{
    DMConnectionQuery side1(databaseId, 0);
    DMConnectionQuery side2(databaseId, 0);
    side1.getConnections(2, function, 1);
    side2.getConnections(2, function, 2);
    ConnectionHandle wire;
    if (side1.size() == 1 && side2.isEmpty())
        wire = side1.first();
    else if (side2.size() == 1 && side1.isEmpty())
        wire = side2.first();
    if (!wire.isValid())
        return DMFunctionHandle();
    SymbolReferenceHandle other = wire.getStartSymbolReference();
    if (other == function)
        other = wire.getEndSymbolReference();
    return handle_cast<DMFunctionHandle>(other);
}

// The connection functions of the project (category 300).
std::vector<DMFunctionHandle> findConnectionFunctions(unsigned long databaseId)
{
    std::vector<DMFunctionHandle> functions;
    DMTransactionHelper transaction(true);
    DMFunctionQuery query(databaseId, 0);
    query.getFunctions(300, 0);
    functions.assign(query.begin(), query.end());
    transaction.commit();
    return functions;
}

typedef std::map<ConnectionKey, DMFunctionHandle> ConnectionsByKey;

// Placed connection functions (placement type 3) and their counterparts (type 1) by key; a
// later function of an equal key replaces the earlier one.
void sortByPlacement(const std::vector<DMFunctionHandle>& functions, ConnectionsByKey& placed,
                     ConnectionsByKey& counterparts)
{
    for (const DMFunctionHandle& function : functions) {
        DMTransactionHelper transaction(true);
        const ConnectionKey key{function.getFctDefTag(), function.getPropertyText(EPropDescr(20005, 0)),
                                compactText(function, ZefPropertyId::PlcMasterAddress),
                                compactText(function, ZefPropertyId::PlcAddress)};
        const int placement = function.getPlacementType();
        if (placement == 3)
            placed[key] = function;
        else if (placement == 1)
            counterparts[key] = function;
        transaction.commit();
    }
}

std::set<PageHandle> pagesOf(const ConnectionsByKey& functions)
{
    std::set<PageHandle> pages;
    for (const auto& entry : functions) {
        DMTransactionHelper transaction(true);
        const PageHandle page = entry.second.getPage();
        if (page.isValid())
            pages.insert(page);
        transaction.commit();
    }
    return pages;
}

// The device at the other end of the one wire of a counterpart, when it is a device of
// category 100 or 101 with the counterpart's property 20005; else none.
DMFunctionHandle wirePartner(unsigned long databaseId, const DMFunctionHandle& function, const ConnectionKey& key)
{
    DMFunctionHandle partner = otherEndOfSingleWire(databaseId, function);
    if (partner.isValid()) {
        const short category = partner.getFctDefTag().getCategory();
        if ((category != 100 && category != 101) || partner.getPropertyText(EPropDescr(20005, 0)) != key.text20005)
            partner = DMFunctionHandle();
    }
    return partner;
}

// A counterpart takes the designation, the property 20406 and (for the groups 1, 2 and 4 of
// category 300) the second text of its placed connection function.
void takeOverPlacedConnection(DMFunctionHandle& function, DMFunctionHandle original)
{
    function.setConnPointDesignation(0, original.getConnPointDesignation(0));
    function.setProperty(EPropDescr(ZefPropertyId::PlcCard, 0),
                         original.getPropertyText(EPropDescr(ZefPropertyId::PlcCard, 0)));
    const DMFctDefTag tag = original.getFctDefTag();
    if (tag.getCategory() == 300 && (tag.getGroup() == 1 || isTextGroup(tag))) {
        function.setConnPointSecondText(0, original.getConnPointSecondText(0));
        if (isTextGroup(tag)) {
            dropConnectionTexts(original);
            dropConnectionTexts(function);
        }
    }
}

// A counterpart without a placed connection function takes the designation of its wire
// partner, else its own text 20400.
void takeOverPartnerDesignation(DMFunctionHandle& function, const DMFunctionHandle& partner)
{
    const EString designation = partner.isValid()
                                    ? partner.getPropertyText(EPropDescr(ZefPropertyId::TemplateNumber, 0))
                                    : function.getPropertyText(EPropDescr(ZefPropertyId::PlcAddress, 0));
    // A designation the function has already is not written again.
    if (designation != function.getConnPointDesignation(0))
        function.setConnPointDesignation(0, designation);
    const DMFctDefTag tag = function.getFctDefTag();
    if (tag.getCategory() == 300 && isTextGroup(tag))
        dropConnectionTexts(function);
}

void dropTextsOfPlacedConnections(ConnectionsByKey& placed)
{
    for (auto& entry : placed) {
        const DMFctDefTag tag = entry.second.getFctDefTag();
        if (tag.getCategory() == 300 && isTextGroup(tag))
            dropConnectionTexts(entry.second);
    }
}

} // namespace

void ZefProject::copyPageCableData(const EString& name, const ZefPageCableData& data)
{
    for (const auto& entry : m_mapCableFunctionNames) {
        if (entry.second != name)
            continue;
        DMFunctionHandle function = entry.first;
        if (!function.isValid())
            continue;
        function.setProperty(EPropDescr(ZefPropertyId::CableType, 0), data.m_sCableType);
        function.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), data.m_sWireCount);
        if (!data.m_sCrossSectionValue.isEmpty()) {
            function.setProperty(EPropDescr(ZefPropertyId::CableCrossSection, 0), data.m_sCrossSectionValue);
            function.setProperty(EPropDescr(ZefPropertyId::CableCrossSectionUnit, 0), data.m_iCrossSectionUnit);
        }
        function.setProperty(EPropDescr(ZefPropertyId::CableText, 0), data.m_sCableText);
        if (function.getPropertyText(EPropDescr(ZefPropertyId::CableSecondValue, 0)).isEmpty())
            function.setProperty(EPropDescr(ZefPropertyId::CableSecondValue, 0), data.m_sSecondValue);
        m_mapFunctionArticles[function] = data.m_articles;
        ++m_summary.cableDataCopied;
    }
}

bool ZefProject::copyAllPageCableData(EProgress* progress)
{
    if (progress && !m_mapPageCableData.empty())
        progress->setNeededSteps(static_cast<int>(m_mapPageCableData.size()));
    for (const auto& entry : m_mapPageCableData) {
        if (finishStopped())
            break;
        copyPageCableData(entry.first, entry.second);
        if (progress)
            progress->step(1);
    }
    m_mapPageCableData.clear();
    return true;
}

void ZefProject::updateConnectionsOfPages(const std::set<PageHandle>& pages, int projectState)
{
    if (pages.empty())
        return;
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> manager = getConnectionUpdateManager();
    if (manager.isNull())
        return;
    {
        DMTransactionHelper transaction(false);
        m_hProject.setProperty(EPropDescr(ZefPropertyId::ProjectState, 0), projectState);
        for (PageHandle page : pages) {
            DMTransactionHelper pageTransaction(false);
            page.switchBitOn(1);
            pageTransaction.commit();
        }
        transaction.commit();
    }
    EContext context;
    context.set(L"ShowProgress", false);
    manager->updateConnections(m_lDatabaseId, &context);
}

bool ZefProject::pairConnectionFunctions(const ProjectHandle& /*project*/)
{
    ZefPassProgress progress(EString(), 5);
    const std::vector<DMFunctionHandle> functions = findConnectionFunctions(m_lDatabaseId);
    progress.step();
    if (functions.empty()) {
        for (int i = 0; i < 4; ++i)
            progress.step();
        return true;
    }
    ConnectionsByKey placed;
    ConnectionsByKey counterparts;
    sortByPlacement(functions, placed, counterparts);
    progress.step();

    // A project whose connections are not updated gets them updated for the pages of the
    // counterparts, before and after the pairing.
    const bool skip = (m_lState == 2);
    std::set<PageHandle> pages;
    if (skip) {
        pages = pagesOf(counterparts);
        updateConnectionsOfPages(pages, 1);
    }
    progress.step();

    DMTransactionHelper transaction(false);
    for (auto& entry : counterparts) {
        DMFunctionHandle function = entry.second;
        const DMFunctionHandle partner = wirePartner(m_lDatabaseId, function, entry.first);
        const auto match = skip ? placed.end() : placed.find(entry.first);
        if (match != placed.end()) {
            takeOverPlacedConnection(function, match->second);
            ++m_summary.connectionsPaired;
        } else {
            takeOverPartnerDesignation(function, partner);
        }
    }
    progress.step();
    dropTextsOfPlacedConnections(placed);
    transaction.commit();
    progress.step();

    if (skip)
        updateConnectionsOfPages(pages, 2);
    return true;
}

bool ZefProject::writeCableCompositions()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_vecCableFunctions.size()));
    for (const DMFunctionHandle& cable : m_vecCableFunctions) {
        if (finishStopped())
            break;
        progress.step();
        if (!cable.isValid())
            continue;
        DMFunctionQuery query(m_lDatabaseId, 0);
        query.getFunctionsAndNestedFunctionsByName(cable);
        EString composition;
        for (const DMFunctionHandle& part : query) {
            const EString count = part.getPropertyText(EPropDescr(ZefPropertyId::CableWireCount, 0));
            const EString value = part.getPropertyText(EPropDescr(ZefPropertyId::CableCrossSection, 0));
            if (count.isEmpty() || value.isEmpty())
                continue;
            // Parts are joined by "/"; a text never begins with one.
            if (!composition.isEmpty())
                composition += L"/";
            composition += EString::formatted(L"%sx%s", count, value);
        }
        if (composition.isEmpty())
            continue;
        DMFunctionHandle target = cable;
        target.setProperty(EPropDescr(20067, 0), composition);
        ++m_summary.compositionsWritten;
    }
    return true;
}

ZefCableDefinition* ZefProject::getPreselectedCableDefinition(EString& cableType, EString& wireCountText,
                                                              bool& fallbackUsed)
{
    DMSchemeProjectSetting scheme;
    scheme.init(L"CableLog.CableAutoSelectionScheme", static_cast<DbDatabaseId>(m_lDatabaseId));
    cableType = scheme.getStringSetting(L"PreSelCables.CableType");
    wireCountText = scheme.getStringSetting(L"PreSelCables.MultiCountOfWiresSeparated");
    int a = 0, b = 0;
    splitWireCount(wireCountText, a, b);
    return selectCableDefinition(cableType, a, b, fallbackUsed, false);
}

void ZefProject::buildCablePartDefinitions(std::vector<ZefCablePartDefinition>& parts, const EString& wireCountText)
{
    parts.clear();
    int a = 0, b = 0;
    splitWireCount(wireCountText, a, b);
    if (a <= 0)
        return;
    const int count = b > 0 ? a * b : a;
    for (int i = 1; i <= count; ++i) {
        ZefCablePartDefinition part;
        part.setWireNumber(EString::number(static_cast<long long>(i)));
        parts.push_back(part);
    }
}

void ZefProject::completeCables(std::vector<DMFunctionHandle>& cables)
{
    EString preselectedType;
    EString preselectedCount;
    bool preselectedFallback = false;
    ZefCableDefinition* preselected =
        getPreselectedCableDefinition(preselectedType, preselectedCount, preselectedFallback);
    AfInterfaceSmartPtr<IEsCableServices> services(L"IEsCableServices", L"ZefProject", 3617);
    ZefPassProgress progress(EString(), static_cast<int>(cables.size()));
    for (DMFunctionHandle& cable : cables) {
        if (finishStopped())
            break;
        progress.step();
        if (!cable.isValid())
            continue;
        const EString ownType = cable.getPropertyText(EPropDescr(ZefPropertyId::CableType, 0));
        EString type = ownType;
        EString count = cable.getPropertyText(EPropDescr(ZefPropertyId::CableWireCount, 0));
        if (type.isEmpty()) {
            type = preselectedType;
            if (count.isEmpty())
                count = preselectedCount;
        }
        int wires = 0;
        count.get(wires);
        const bool hasTemplates = cable.getTemplateCount() > 0;
        if (hasTemplates && wires != 0)
            continue;

        bool fallbackUsed = preselectedFallback;
        ZefCableDefinition* definition = preselected;
        if (type != preselectedType || count != preselectedCount) {
            int a = 0, b = 0;
            splitWireCount(count, a, b);
            definition = selectCableDefinition(type, a, b, fallbackUsed, false);
        }
        // A cable that took its data from a cable page or a name keeps its texts.
        bool keepTexts = false;
        cable.getProperty(EPropDescr(ZefPropertyId::CableWriteBack, 0), keepTexts);
        const bool writeBack = !keepTexts;
        bool replaceTemplates = !hasTemplates;
        if (definition) {
            if (fallbackUsed && definition->getCableKind() == ZefCableDefinition::NAMED &&
                !definition->isOuterShielded()) {
                int first = 0, second = 0;
                if (!services.isNull())
                    services->getCableNumbers(cable, first, second);
                bool largerFallback = false;
                if (ZefCableDefinition* larger = selectCableDefinition(type, first, 0, largerFallback, true)) {
                    definition = larger;
                    replaceTemplates = true;
                }
            }
            if (writeBack) {
                cable.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0),
                                  definition->getShieldCorrectedWireCountAsString(true, false));
                if (ownType.isEmpty())
                    cable.setProperty(EPropDescr(ZefPropertyId::CableType, 0), type);
            }
            if (replaceTemplates) {
                cable.clearTemplates();
                BaseHandle target(cable);
                definition->addTemplatesToFunction(target);
                ++m_summary.cablesCompleted;
            }
            continue;
        }
        if (!replaceTemplates)
            continue;
        std::vector<ZefCablePartDefinition> parts;
        buildCablePartDefinitions(parts, count);
        if (parts.empty())
            continue;
        if (writeBack)
            cable.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), count);
        BaseHandle target(cable);
        ZefCableDefinition(parts).addTemplatesToFunction(target);
        ++m_summary.cablesCompleted;
    }
}

bool ZefProject::createCables()
{
    AfInterfaceSmartPtr<IXCCableCreator> creator(L"IXCCableCreator", L"ZefProject", 3486);
    if (creator.isNull())
        return true;
    EProgress progress(m_sTitle);
    progress.setNeededParts(2);
    progress.beginPart(33.3, m_sPartTitle);
    if (creator->isProjectSupported(m_hProject))
        creator->prepareProject(m_hProject);
    std::vector<DMFunctionTemplate> templates;
    EString type;
    EString count;
    bool fallbackUsed = false;
    if (const ZefCableDefinition* preselected = getPreselectedCableDefinition(type, count, fallbackUsed)) {
        preselected->convertIntoTemplates(templates);
        creator->registerTemplates(m_hProject, templates, true);
    }
    std::vector<DMFunctionHandle> created;
    const bool madeCables = creator->createCables(m_hProject, templates, false, created, true);
    progress.endPart();

    progress.beginPart(33.3, m_sPartTitle);
    if (madeCables) {
        DMTransactionHelper transaction(false);
        std::vector<DMFunctionHandle> cables;
        for (const BaseHandle& entry : EsCableNameListCollector(m_hProject, true)) {
            const DMFunctionHandle cable = creator->lookupCable(handle_cast<DMFunctionHandle>(entry));
            if (cable.isValid())
                cables.push_back(cable);
        }
        completeCables(cables);
        transaction.commit();
        std::list<DMFunctionHandle> completed;
        creator->completeCables(m_hProject, false, completed);
    }
    progress.endPart();

    progress.beginPart(33.3, m_sPartTitle);
    if (madeCables)
        creator->numberCables(m_hProject, EString(), true, false, true, true, true);
    progress.endPart();
    return true;
}
