#pragma once
// Structure identifiers of a project: one object per plant or location (a hierarchy value),
// found again by its element id and level values.

#include <attrlib/EPropertyList.h>
#include <modelcore/DMPropertyUserBase.h>

#include <cstdint>
#include <vector>

class LocationHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    LocationHandle() = default;
    static const char* q7ClassName() { return "DMLocation"; }
};

class DMLocation {
public:
    // Finds the identifier of (element id, level values) or creates it (fields "element" and
    // "levels": [[level id, value], ...]); true when it exists afterwards.
    static bool getCreateLocation(unsigned long databaseId, std::uint16_t elementId,
                                  const std::vector<std::uint16_t>& levels, const EPropertyList& values,
                                  LocationHandle& location);
};
