/*
 * Passes each collected entry to the inherited Import and goes on when one of them answers false.
 */
#include "frame/ZefUserParam.h"

ZefUserParam::~ZefUserParam() = default;

std::unique_ptr<ZefUserParam> ZefUserParam::createObject() { return std::make_unique<ZefUserParam>(); }

bool ZefUserParam::import()
{
    bool result = true;
    for (const auto& entry : m_settings)
        result = Import(entry.first, entry.second);
    return result;
}
