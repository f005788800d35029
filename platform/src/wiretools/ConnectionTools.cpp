/*
 * optimizeCDP records its request as an action in the host log and touches none of the points;
 * setPropertyEx writes a single property, at index 0, to a valid connection.
 */
#include <wiretools/ConnectionTools.h>

#include <corekit/EHostLog.h>

void ConnectionTools::optimizeCDP(const std::vector<ConnectionDefinitionPointHandle>& points,
                                  const std::set<unsigned short>& propertyIds, bool bFlag)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = L"ConnectionTools::optimizeCDP";
    entry.params.emplace_back(L"points", EString::number(static_cast<long long>(points.size())));
    EString ids;
    // The set iterates in ascending order, so the same ids give the same text whatever order they
    // were added in: 31 and 5 become "5,31".
    for (unsigned short id : propertyIds) {
        if (!ids.isEmpty())
            ids += L",";
        ids += EString::number(static_cast<long long>(id));
    }
    entry.params.emplace_back(L"properties", ids);
    entry.params.emplace_back(L"flag", bFlag ? L"1" : L"0");
    EHostLog::append(std::move(entry));
}

bool ConnectionTools::setPropertyEx(ConnectionHandle& connection, unsigned short usPropId, const EString& value, bool)
{
    if (!connection.isValid())
        return false;
    return connection.setProperty(EPropDescr(usPropId, 0), value);
}
