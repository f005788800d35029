/*
 * Prints a project's wiring, either as counts per kind or as one line per cable name. Both
 * printers walk functionsOf(db) and sort each function through kindOf, which goes by the function
 * definition and asks drawsLine only for category 300. Several cable functions can carry the same
 * identifying name, so both printers merge them by it. No state is kept between calls, and
 * DB_ID_NONE prints nothing.
 */
#include "HostWiring.h"

#include "HostDevices.h"
#include "HostOutput.h"

#include <objhandles/Q7Store.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The kinds of wiring functions by their function definition, as the shipped company mapping
// gives them: cables 300, terminals 102.1 and terminal strips 102.2, pins 103.1 and plugs
// 103.2, shields 401. PLC connection points share category 300 with cables: a cable is the one
// that draws its line.
enum class Kind { Cable, Terminal, Strip, Pin, Plug, Shield, Other };

bool drawsLine(const DMFunctionHandle& function)
{
    const DbDatabaseId db = function.getDatabaseId();
    // One owned object of class DmgLine settles it; a function that owns no objects falls through
    // to false.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(db, function.getObjectId()))
        if (DMHandleBase(DbObjectId(db, id), 0).isA("DmgLine"))
            return true;
    return false;
}

Kind kindOf(const DMFunctionHandle& function)
{
    const DMFctDefTag tag = function.getFctDefTag();
    switch (tag.getCategory()) {
    case 300:
        return drawsLine(function) ? Kind::Cable : Kind::Other;
    case 102:
        // Only group 2 is set apart: 102.1 and, say, 102.3 both count as terminals. Category 103
        // treats its groups the same way.
        return tag.getGroup() == 2 ? Kind::Strip : Kind::Terminal;
    case 103:
        return tag.getGroup() == 2 ? Kind::Plug : Kind::Pin;
    case 401:
        return Kind::Shield;
    default:
        return Kind::Other;
    }
}

std::string textOf(const DMFunctionHandle& function, std::uint16_t id)
{
    return function.getPropertyText(EPropDescr(id, 0)).toUtf8();
}

// "1,5 mm²", "AWG 14", "16"; "-" for none.
std::string crossSectionOf(const DMFunctionHandle& cable)
{
    const std::string value = textOf(cable, 20043);
    if (value.empty())
        return "-";
    int unit = 0;
    cable.getProperty(EPropDescr(20068, 0), unit);
    static const char* const s_units[] = {"", "mm\u00b2", "qmm", "AWG", "mm", "KCM"};
    const std::string unitText = unit >= 1 && unit <= 5 ? s_units[unit] : "";
    // AWG goes before the number, the other units after it: value 14 with unit 3 gives "AWG 14",
    // while a unit outside 1 to 5 leaves the bare 14.
    if (unit == 3)
        return unitText + " " + value;
    return value + unitText;
}

} // namespace

void printWiringSummary(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    std::map<Kind, int> counts;
    int points = 0;
    // Tallies how often each cable name came up. The post-increment below yields 0, 1, 2 for three
    // cables named W1, so only the first reaches counts; nameless cables share the empty key and
    // count as one.
    std::map<std::string, int> cableNames;
    for (const DMFunctionHandle& function : functionsOf(db)) {
        if (function.isA("DMConnectionDefinitionPoint")) {
            ++points;
            continue;
        }
        const Kind kind = kindOf(function);
        // Cables of one name are one cable.
        if (kind == Kind::Cable && cableNames[function.getIdentName().toUtf8()]++ > 0)
            continue;
        ++counts[kind];
    }
    // A kind that never came up gets a zero entry from operator[] here, so it prints as 0.
    // Kind::Other is tallied but not shown.
    HostOutput::print("wiring: %d cables, %d terminals, %d terminal strips, %d pins, %d plugs, %d shields, "
                      "%d connection definition points\n",
                      counts[Kind::Cable], counts[Kind::Terminal], counts[Kind::Strip], counts[Kind::Pin],
                      counts[Kind::Plug], counts[Kind::Shield], points);
}

void printCableList(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    // The first cable of a name carries the cable's data; every cable of it names a page.
    std::vector<std::string> order;
    // These maps sort by name, so order is what keeps the sequence in which names first came up.
    std::map<std::string, DMFunctionHandle> mains;
    std::map<std::string, std::vector<std::string>> pages;
    for (const DMFunctionHandle& function : functionsOf(db)) {
        if (kindOf(function) != Kind::Cable || function.isA("DMConnectionDefinitionPoint"))
            continue;
        std::string name = function.getIdentName().toUtf8();
        if (name.empty())
            name = "-";
        if (!mains.count(name)) {
            order.push_back(name);
            mains[name] = function;
        }
        const PageHandle page = function.getPage();
        const std::string pageName = pageNameOf(page);
        std::vector<std::string>& list = pages[name];
        // The linear search drops repeats yet keeps pages in first-seen order, which a set would
        // not.
        bool known = false;
        for (const std::string& p : list)
            known = known || p == pageName;
        if (!known)
            list.push_back(pageName);
    }
    for (const std::string& name : order) {
        const DMFunctionHandle& cable = mains[name];
        std::string pageList;
        for (const std::string& p : pages[name])
            pageList += (pageList.empty() ? "" : ", ") + p;
        const std::string type = textOf(cable, 20040);
        const std::string wires = textOf(cable, 20042);
        HostOutput::print("cable %s  type %s  wires %s  cross-section %s  pages %s\n", name.c_str(),
                          type.empty() ? "-" : type.c_str(), wires.empty() ? "-" : wires.c_str(),
                          crossSectionOf(cable).c_str(), pageList.c_str());
    }
}
