#include "HostContext.h"

#include <cstdio>

int HostContext::answer(bool ok, const std::string& operation) const
{
    if (ok)
        return 0;
    std::fprintf(stderr, "q7host: %s answered false\n", operation.c_str());
    return 2;
}
