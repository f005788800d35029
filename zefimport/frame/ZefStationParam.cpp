#include "frame/ZefStationParam.h"

#include <new>

ZefStationParam::~ZefStationParam() = default;

ZefStationParam* ZefStationParam::createObject() { return new (std::nothrow) ZefStationParam(); }

bool ZefStationParam::import()
{
    bool result = true;
    for (const auto& entry : m_settings)
        result = Import(entry.first, entry.second);
    return result;
}
