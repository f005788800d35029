// Finishing passes of connections: the connection functions paired with their placed
// counterparts (or the device at the other end of their one wire), and the connection definition
// points of connection points with line attributes optimised by the host.

#include "frame/ZefPropertyId.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <corekit/EContext.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMConnectionQuery.h>
#include <projmodel/DMFunctionQuery.h>
#include <projmodel/PageHandle.h>
#include <wiretools/ConnectionTools.h>

#include <set>
#include <tuple>

namespace {

// A function text that pairs a connection function with its placed counterpart (with the
// function definition and the PLC addresses) or with the device at the other end of its wire;
// what it holds for the host is not known here, so it is named by its number.
constexpr std::uint16_t kPairingText20005 = 20005;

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
        const ConnectionKey key{function.getFctDefTag(), function.getPropertyText(EPropDescr(kPairingText20005, 0)),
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
        if ((category != 100 && category != 101) ||
            partner.getPropertyText(EPropDescr(kPairingText20005, 0)) != key.text20005)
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

void ZefProject::optimizeConnectionDefinitionPoints(bool flag)
{
    if (m_vecConnectionDefinitionPoints.empty())
        return;
    DMTransactionHelper transaction(false);
    ConnectionTools::optimizeCDP(m_vecConnectionDefinitionPoints,
                                 {ZefPropertyId::ConnectionColour, ZefPropertyId::ConnectionLineStyle,
                                  ZefPropertyId::ConnectionLineWidth, ZefPropertyId::ConnectionStyleFactor},
                                 flag);
    transaction.commit();
}
