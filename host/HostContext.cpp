#include "HostContext.h"

#include <sysio/ELocalPath.h>

#include <cstdio>
#include <filesystem>

int HostContext::answer(bool ok, const std::string& operation) const
{
    if (ok)
        return 0;
    std::fprintf(stderr, "q7host: %s answered false\n", operation.c_str());
    return 2;
}

EString HostContext::modulePathOf(const std::string& localPath)
{
    // Old drive paths (mapped through the station's drive table) and host paths stay as given.
    const EString given = EString::fromUtf8(localPath);
    if (localPath.empty() || ELocalPath::isDrivePath(given) || localPath[0] == '\\' || localPath[0] == '$')
        return ELocalPath::toModulePath(localPath);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(localPath, error);
    return ELocalPath::toModulePath(error ? localPath : absolute.lexically_normal().string());
}
