#include "frame/ZefOldParameter.h"

#include "frame/ZefBaseParam.h"

bool ZefOldParameter::laysOutAlongTheHeight(const ZefBaseParam& parameters)
{
    int layout = 1;
    parameters.getValue(ContactImageLayout, layout);
    return layout == 2;
}

bool ZefOldParameter::forbidsNormConversion(const ZefBaseParam& parameters)
{
    int forbid = 1;
    parameters.getValue(ContactImageLayout, forbid);
    return forbid != 0;
}
