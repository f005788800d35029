#pragma once
// What the host's text look-up (EsTextLookUp) holds, for tests: the texts registered for a
// property in a database, in the order of registration, each once. A database's texts go with
// the database (removed or closed).
#include <corekit/EMultiLangString.h>
#include <storeids/DbObjectId.h>

#include <vector>

namespace Q7TextLookUp {
std::vector<EMultiLangString> textsOf(DbDatabaseId db, unsigned short uPropId);
}
