#pragma once
// What q7host shows of the devices of an imported project: counts for the summary and one
// line per device, box, location box, macro box, potential point and interruption point.
#include <storeids/DbObjectId.h>

#include <string>

#include <vector>

class DMFunctionHandle;
class PageHandle;

// The functions of the project database that its file holds (connection definition points
// included), in creation order.
std::vector<DMFunctionHandle> functionsOf(DbDatabaseId db);

// "devices: N devices, N connection points, N articles, N groups" and "boxes: N boxes, N
// location boxes, N macro boxes, N potential points, N interruption points". Devices are
// functions with a device tag that are none of the others; boxes are functions that draw a
// frame.
void printDeviceSummary(DbDatabaseId db);
// One line per function of those kinds, in creation order: kind and name, function-definition
// tag and symbol (library/symbol/variant) of devices and boxes, potential type, sort id of
// interruption points, page and position in mm, and the extent of boxes.
void printDeviceList(DbDatabaseId db);
// A page by the texts of its name, joined by "/"; by its object id when it has none; "-" for
// no page.
std::string pageNameOf(const PageHandle& page);
