#pragma once
// What q7host shows of the devices of an imported project: counts for the summary and one
// line per device.
#include <storeids/DbObjectId.h>

// "devices: N devices, N connection points, N articles, N groups".
void printDeviceSummary(DbDatabaseId db);
// One line per device (a function with a device tag), in creation order: device tag,
// function-definition tag, symbol (library/symbol/variant), page and position in mm.
void printDeviceList(DbDatabaseId db);
