#pragma once

#include "symbols/ZefSymbolMappingFilterResult.h"

#include <corekit/EString.h>

#include <map>
#include <vector>

// The company's Summary list of "COMPANY.ZefImport.SymbolMapping" (read from its defaults):
// entries "ORIG1;ORIG2;...=BASE;NAME" that give old symbol files, by regular-expression
// patterns on their names ("!" before a pattern rejects), a base file and the name of the host
// library their symbols are exchanged for. The list is read on the first look-up that needs
// it; a list without entries is read again on every look-up.
class ZefSymbolMappingFilter {
public:
    ZefSymbolMappingFilter() = default;
    ZefSymbolMappingFilter(const ZefSymbolMappingFilter&) = default;
    ZefSymbolMappingFilter& operator=(const ZefSymbolMappingFilter&) = default;
    virtual ~ZefSymbolMappingFilter() = default;

    // Reads the Summary list; false (and still not initialised) when it holds no entry.
    bool init();
    bool isInitialised() const { return m_bInitialised; }

    // The entry of a base file (exact, case-sensitive).
    bool getByBaseFile(const EString& baseFile, ZefSymbolMappingFilterResult& result);
    // The first base, in ascending order, whose patterns accept the origin file name;
    // false (result untouched) when none does.
    bool getByOriginFile(const EString& originFile, ZefSymbolMappingFilterResult& result);
    // One empty text (a "none" entry for lists), then every base in ascending order.
    void getAllBaseFiles(std::vector<EString>& baseFiles);

private:
    struct Target {
        std::vector<EString> patterns;
        EString name;
    };
    bool ensureInitialised();

    std::map<EString, Target> m_mapBaseFiles;
    bool m_bInitialised = false;
};
