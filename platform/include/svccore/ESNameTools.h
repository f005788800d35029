#pragma once
// ESNameTools: the host's comparisons and texts of object names (lists of name elements).
#include <attrlib/EPropertyList.h>
#include <storeids/DbObjectId.h>

#include <cstdint>
#include <vector>

class ESNameTools {
public:
    // Equal when both lists hold the same elements in the same order with texts that are equal
    // once their line feeds are removed.
    static bool isEqualWhenIgnoringLineFeeds(const EPropertyList& a, const EPropertyList& b);
    // The name as text: the values in the order of the format's element ids (the name's own
    // order for the values the format does not name, and for an empty format), each behind its
    // prefix: "=" for the plant levels 1100 to 1199, "+" for the location levels 1200 to 1299,
    // "-" for every other part. Empty values are left out. The database id is the host's.
    static void getNameInGivenFormat(DbDatabaseId databaseId, const EPropertyList& name,
                                     const std::vector<std::uint16_t>& format, EString& text);
};
