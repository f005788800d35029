#include "frame/ZefUserParam.h"

#include <new>

ZefUserParam::~ZefUserParam() = default;

ZefUserParam* ZefUserParam::createObject() { return new (std::nothrow) ZefUserParam(); }

bool ZefUserParam::import()
{
    bool result = true;
    for (const auto& entry : m_settings)
        result = Import(entry.first, entry.second);
    return result;
}
