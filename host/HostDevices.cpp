/*
 * Sorts the functions of a project database into kinds and prints them, as totals or as one line
 * each. Both printers take their functions from kindedFunctionsOf, which drops what kindOf calls
 * Other, so the totals and the list cover the same functions. Nothing is cached: each call walks
 * the store again and shows the database as it is at that moment. A list line is built in two
 * steps, the kind and name first, then the place, which also ends the line.
 */
#include "HostDevices.h"

#include "HostOutput.h"

#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/InterruptionPointHandle.h>
#include <projmodel/PageHandle.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

std::vector<DMFunctionHandle> functionsOf(DbDatabaseId db)
{
    // From the store's index of classes, in id order (the order of the database file).
    std::vector<DMFunctionHandle> functions;
    // The index yields bare ids, so a handle is made for each and checked: ids without a valid
    // object and transient functions are left out.
    for (std::uint32_t id : Q7Store::instance().objectIdsOfClass(db, DMFunctionHandle::q7ClassName())) {
        const DMFunctionHandle function(DbObjectId(db, id), 0);
        if (function.isValid() && !function.isTransient())
            functions.push_back(function);
    }
    return functions;
}

namespace {

// What a function of the project is, as the list names it.
enum class Kind { Device, Box, LocationBox, MacroBox, Potential, InterruptionPoint, Other };

// A box function draws its frame: a rectangle it owns.
bool ownsFrame(const DMFunctionHandle& function)
{
    // Looks only at objects the function owns directly and stops at the first rectangle.
    const DbDatabaseId db = function.getDatabaseId();
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(db, function.getObjectId()))
        if (DMHandleBase(DbObjectId(db, id), 0).isA("DmgRectangle"))
            return true;
    return false;
}

// The order of the tests decides the kind. The classes with a kind of their own come before the
// frame test, so a location box that also owns a rectangle is not counted as a plain box. The name
// test comes last, so a box without any tag is still a box, while a function with neither tag nor
// frame is Other.
Kind kindOf(const DMFunctionHandle& function)
{
    // Tested first, so such a point stays out of the list and the totals even when it has a tag or
    // a frame.
    if (function.isA("DMConnectionDefinitionPoint"))
        return Kind::Other;
    if (function.isA("DMLocationBox"))
        return Kind::LocationBox;
    if (function.isA("DMMacroBox"))
        return Kind::MacroBox;
    if (function.isA("DMPotentialDefinition"))
        return Kind::Potential;
    if (function.isA("DMInterruptionPoint"))
        return Kind::InterruptionPoint;
    if (ownsFrame(function))
        return Kind::Box;
    // A device whose full tag the project's name format refused keeps its visible tag only: it is
    // a device all the same.
    return function.getIdentName().isEmpty() && function.getVisibleNameText().isEmpty() ? Kind::Other : Kind::Device;
}

// The tag a device or box is listed by: its identifying tag, else its visible tag, marked (a box
// may have neither).
std::string listedTagOf(const DMFunctionHandle& function)
{
    const EString ident = function.getIdentName();
    if (!ident.isEmpty())
        return ident.toUtf8();
    // With no identifying tag and the visible tag "-K1" the result is "-K1 (visible tag only)".
    const EString visible = function.getVisibleNameText();
    return visible.isEmpty() ? std::string() : visible.toUtf8() + " (visible tag only)";
}

// The functions of the project the list shows, with their kinds, in creation order.
std::vector<std::pair<DMFunctionHandle, Kind>> kindedFunctionsOf(DbDatabaseId db)
{
    std::vector<std::pair<DMFunctionHandle, Kind>> functions;
    for (const DMFunctionHandle& function : functionsOf(db)) {
        const Kind kind = kindOf(function);
        if (kind != Kind::Other)
            functions.emplace_back(function, kind);
    }
    return functions;
}

} // namespace

std::string pageNameOf(const PageHandle& page)
{
    if (!page.isValid())
        return "-";
    std::string name;
    // The field is read as an array of pairs whose second part is the text. Pairs of another shape
    // and empty texts are skipped, so [[1,"A"],[2,""],[3,"5"]] gives "A/5" with no doubled slash.
    const nlohmann::json elements = Q7HandleFields(page).getField("name");
    if (elements.is_array())
        for (const auto& element : elements)
            if (element.is_array() && element.size() == 2 && element[1].is_string() &&
                !element[1].get<std::string>().empty())
                name += (name.empty() ? "" : "/") + element[1].get<std::string>();
    // A page without any usable text still gets a name that tells it from others, such as "#12"
    // for object id 12.
    return name.empty() ? "#" + std::to_string(page.getObjectId()) : name;
}

namespace {

std::string symbolOf(const DMFunctionHandle& function)
{
    const DMSymbolData symbol = function.getSymbolData();
    return symbol.isValid() ? std::to_string(symbol.getSymbolLibId()) + "/" + std::to_string(symbol.getSymbolId()) +
                                  "/" + std::to_string(symbol.getVariant())
                            : "-";
}

std::string nameOrDash(const EString& name) { return name.isEmpty() ? "-" : name.toUtf8(); }

// "  page P  at x, y", and for boxes "  extent w x h".
void printWhere(const DMFunctionHandle& function, bool withExtent)
{
    // The caller has already printed the start of the line without a line break; this adds the
    // rest and ends it.
    const EPoint at = function.getLocation();
    HostOutput::print("  page %s  at %g, %g", pageNameOf(function.getPage()).c_str(), at.getX(), at.getY());
    // The corners are differenced without regard to sign, so (10, 40) and (30, 10) give 20 x 30
    // whichever corner comes first. When getExtent answers false the extent is left out.
    EPoint lowerLeft, upperRight;
    if (withExtent && function.getExtent(lowerLeft, upperRight))
        HostOutput::print("  extent %g x %g", std::fabs(upperRight.getX() - lowerLeft.getX()),
                          std::fabs(upperRight.getY() - lowerLeft.getY()));
    HostOutput::print("\n");
}

} // namespace

void printDeviceSummary(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    int iConnectionPoints = 0;
    // A set, because several devices can share one group and it is to count once.
    std::set<DbObjectId> groups;
    // Looking up a kind that did not occur yields 0, so the totals below need no test for missing
    // kinds.
    std::map<Kind, int> counts;
    for (const auto& [function, kind] : kindedFunctionsOf(db)) {
        ++counts[kind];
        if (kind != Kind::Device)
            continue;
        // Only devices get this far, so the connection points and groups of boxes and potential
        // points are not in the totals.
        iConnectionPoints += function.getConnPointDesignationCount();
        const DmgGroupHandle group = function.getGroup();
        // A device whose group is the document itself is in no group of its own and adds nothing.
        if (group.isValid() && !group.isA("DmgDocument"))
            groups.insert(group.getDbObjectId());
    }
    // Articles are counted from the store's index, whether or not a device refers to them.
    int iArticles = 0;
    for (std::uint32_t id : Q7Store::instance().objectIdsOfClass(db, ArticleHandle::q7ClassName()))
        if (ArticleHandle(DbObjectId(db, id), 0).isValid())
            ++iArticles;
    HostOutput::print("devices: %d devices, %d connection points, %d articles, %zu groups\n", counts[Kind::Device],
                      iConnectionPoints, iArticles, groups.size());
    HostOutput::print(
        "boxes: %d boxes, %d location boxes, %d macro boxes, %d potential points, %d interruption points\n",
        counts[Kind::Box], counts[Kind::LocationBox], counts[Kind::MacroBox], counts[Kind::Potential],
        counts[Kind::InterruptionPoint]);
}

void printDeviceList(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    for (const auto& [function, kind] : kindedFunctionsOf(db)) {
        const DMFctDefTag tag = function.getFctDefTag();
        const std::string tagText = tag.isValidTag() ? tag.getAsString().toUtf8() : "-";
        switch (kind) {
        case Kind::Device:
        case Kind::Box:
            // Devices and boxes share one line format; only the box goes on to print an extent.
            HostOutput::print("%s %s  function %s  symbol %s", kind == Kind::Device ? "device" : "box",
                              listedTagOf(function).c_str(), tagText.c_str(), symbolOf(function).c_str());
            printWhere(function, kind == Kind::Box);
            break;
        case Kind::LocationBox:
            HostOutput::print("location box %s", nameOrDash(function.getIdentName()).c_str());
            printWhere(function, true);
            break;
        case Kind::MacroBox:
            // A macro box is named by a property, unlike the location box, which is named by its
            // identifying tag.
            HostOutput::print("macro box %s", nameOrDash(function.getPropertyText(EPropDescr(23001, 0))).c_str());
            printWhere(function, true);
            break;
        case Kind::Potential: {
            // Set beforehand, so that "type 0" is printed when the property read stores no value.
            int iType = 0;
            function.getProperty(EPropDescr(31006, 0), iType);
            HostOutput::print("potential %s  type %d  symbol %s",
                              nameOrDash(function.getPropertyText(EPropDescr(33000, 0))).c_str(), iType,
                              symbolOf(function).c_str());
            printWhere(function, false);
            break;
        }
        case Kind::InterruptionPoint:
            // The sort id is reached through a handle of the more specific class, made for the
            // same object id.
            HostOutput::print("interruption point %s  sort id %u  symbol %s",
                              nameOrDash(function.getIdentName()).c_str(),
                              static_cast<unsigned>(InterruptionPointHandle(function.getDbObjectId(), 0).getSortId()),
                              symbolOf(function).c_str());
            printWhere(function, false);
            break;
        // kindedFunctionsOf has dropped this kind already; the case keeps the switch complete for
        // the enumeration.
        case Kind::Other:
            break;
        }
    }
}
