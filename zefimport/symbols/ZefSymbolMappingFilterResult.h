#pragma once

#include <corekit/EString.h>

// What the Summary filter holds for one base symbol file: the base file and the name of the
// host library its symbols are exchanged for.
class ZefSymbolMappingFilterResult {
public:
    EString m_sBaseFile;
    EString m_sTargetName;
};
