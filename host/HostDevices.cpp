#include "HostDevices.h"

#include <objhandles/Q7Store.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

std::vector<DMFunctionHandle> functionsOf(DbDatabaseId db)
{
    std::vector<DMFunctionHandle> functions;
    for (std::uint32_t id : Q7Store::instance().objectIds(db)) {
        const DMFunctionHandle function = handle_cast<DMFunctionHandle>(DMHandleBase(DbObjectId(db, id), 0));
        if (function.isValid() && !function.isTransient())
            functions.push_back(function);
    }
    return functions;
}

namespace {

// The devices of the project: functions with a device tag, connection definition points left
// out.
std::vector<DMFunctionHandle> devicesOf(DbDatabaseId db)
{
    std::vector<DMFunctionHandle> devices;
    for (const DMFunctionHandle& function : functionsOf(db))
        if (!function.isA("DMConnectionDefinitionPoint") && !function.getIdentName().isEmpty())
            devices.push_back(function);
    return devices;
}

} // namespace

std::string pageNameOf(const PageHandle& page)
{
    if (!page.isValid())
        return "-";
    std::string name;
    const nlohmann::json elements = page.getField("name");
    if (elements.is_array())
        for (const auto& element : elements)
            if (element.is_array() && element.size() == 2 && element[1].is_string() &&
                !element[1].get<std::string>().empty())
                name += (name.empty() ? "" : "/") + element[1].get<std::string>();
    return name.empty() ? "#" + std::to_string(page.getObjectId()) : name;
}

void printDeviceSummary(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    int iConnectionPoints = 0;
    std::set<DbObjectId> groups;
    const std::vector<DMFunctionHandle> devices = devicesOf(db);
    for (const DMFunctionHandle& device : devices) {
        iConnectionPoints += device.getConnPointDesignationCount();
        const DmgGroupHandle group = device.getGroup();
        if (group.isValid() && !group.isA("DmgDocument"))
            groups.insert(group.getDbObjectId());
    }
    int iArticles = 0;
    for (std::uint32_t id : Q7Store::instance().objectIds(db))
        if (handle_cast<ArticleHandle>(DMHandleBase(DbObjectId(db, id), 0)).isValid())
            ++iArticles;
    std::printf("devices: %zu devices, %d connection points, %d articles, %zu groups\n", devices.size(),
                iConnectionPoints, iArticles, groups.size());
}

void printDeviceList(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return;
    for (const DMFunctionHandle& device : devicesOf(db)) {
        const DMSymbolData symbol = device.getSymbolData();
        const std::string symbolText = symbol.isValid() ? std::to_string(symbol.getSymbolLibId()) + "/" +
                                                              std::to_string(symbol.getSymbolId()) + "/" +
                                                              std::to_string(symbol.getVariant())
                                                        : "-";
        const EPoint at = device.getLocation();
        const DMFctDefTag tag = device.getFctDefTag();
        std::printf("device %s  function %s  symbol %s  page %s  at %g, %g\n", device.getIdentName().toUtf8().c_str(),
                    tag.isValidTag() ? tag.getAsString().toUtf8().c_str() : "-", symbolText.c_str(),
                    pageNameOf(device.getPage()).c_str(), at.getX(), at.getY());
    }
}
