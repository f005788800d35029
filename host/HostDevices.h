#pragma once
// What q7host shows of the devices of an imported project: counts for the summary and one
// line per device.
#include <storeids/DbObjectId.h>

#include <string>

#include <vector>

class DMFunctionHandle;
class PageHandle;

// The functions of the project database that its file holds (connection definition points
// included), in creation order.
std::vector<DMFunctionHandle> functionsOf(DbDatabaseId db);

// "devices: N devices, N connection points, N articles, N groups".
void printDeviceSummary(DbDatabaseId db);
// One line per device (a function with a device tag), in creation order: device tag,
// function-definition tag, symbol (library/symbol/variant), page and position in mm.
void printDeviceList(DbDatabaseId db);
// A page by the texts of its name, joined by "/"; by its object id when it has none; "-" for
// no page.
std::string pageNameOf(const PageHandle& page);
