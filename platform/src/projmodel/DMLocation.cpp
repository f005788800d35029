/*
 * Finds the location with a given element and level values, or creates it when there is none, so
 * that equal requests share one object. The levels are compared and stored as the same JSON list.
 */
#include <projmodel/DMLocation.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>

namespace {
Q7ClassRegistration s_location("DMLocation", "");
} // namespace

bool DMLocation::getCreateLocation(unsigned long databaseId, std::uint16_t elementId,
                                   const std::vector<std::uint16_t>& levels, const EPropertyList& values,
                                   LocationHandle& location)
{
    nlohmann::json wanted = nlohmann::json::array();
    for (std::uint16_t level : levels) {
        // Levels without a value are left out: of 1100 and 1200 with only 1200 set to "A", the
        // list is [[1200, "A"]].
        const EString value = values.getStringProperty(EPropDescr(level, 0));
        if (!value.isEmpty())
            wanted.push_back({level, value.toUtf8()});
    }
    // With no value at all, nothing is searched or created and location is left untouched.
    if (wanted.empty())
        return false;
    const DbDatabaseId db = static_cast<DbDatabaseId>(databaseId);
    for (std::uint32_t id : Q7Store::instance().objectIdsOfClass(db, LocationHandle::q7ClassName())) {
        LocationHandle candidate(DbObjectId(db, id), 0);
        if (candidate.getClassName() == LocationHandle::q7ClassName() &&
            Q7HandleFields(candidate).getFieldInt("element") == elementId &&
            Q7HandleFields(candidate).getField("levels") == wanted) {
            location = candidate;
            return true;
        }
    }
    BaseHandle created = BaseHandle::create(db, LocationHandle::q7ClassName());
    location = LocationHandle(created.getDbObjectId(), 0);
    if (!location.isValid())
        return false;
    Q7HandleFields(location).setFieldInt("element", elementId);
    Q7HandleFields(location).setField("levels", wanted);
    // True for a found and for a new location alike.
    return true;
}
