#pragma once
// What q7host shows of the devices of an imported project: counts for the summary and one
// line per device, box, location box, macro box, potential point and interruption point.
#include <storeids/DbObjectId.h>

// "devices: N devices, N connection points, N articles, N groups" and "boxes: N boxes, N
// location boxes, N macro boxes, N potential points, N interruption points". Devices are
// functions with a device tag that are none of the others; boxes are functions that draw a
// frame.
void printDeviceSummary(DbDatabaseId db);
// One line per function of those kinds, in creation order: kind and name, function-definition
// tag and symbol (library/symbol/variant) of devices and boxes, potential type, sort id of
// interruption points, page and position in mm, and the extent of boxes.
void printDeviceList(DbDatabaseId db);
