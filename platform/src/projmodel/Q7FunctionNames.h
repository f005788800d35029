#pragma once
// The functions of a database by full name, answered from the store's index of the full names of
// its objects (kept as functions are made, renamed and deleted, and across roll-backs), so that a
// question by name takes time in proportion to what it finds, not to the functions of the
// database.
//
// Names compare as lists of (descriptor, text) after dropping empty values, as the queries by name
// compare them.
#include <attrlib/EPropertyList.h>
#include <storeids/DbObjectId.h>

#include <cstdint>
#include <vector>

// The objects of the database whose full name equals the name or, nested, begins with its entries,
// in id order (of any class that has a full name); none for a name without values.
std::vector<std::uint32_t> objectIdsOfFullName(DbDatabaseId db, const EPropertyList& name, bool nested);
