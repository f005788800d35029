/*
 * Passes every collected entry to the inherited Import; an entry that answers false does not stop
 * the later ones.
 */
#include "frame/ZefStationParam.h"

ZefStationParam::~ZefStationParam() = default;

std::unique_ptr<ZefStationParam> ZefStationParam::createObject() { return std::make_unique<ZefStationParam>(); }

bool ZefStationParam::import()
{
    bool result = true;
    for (const auto& entry : m_settings)
        result = Import(entry.first, entry.second);
    return result;
}
