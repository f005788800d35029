#pragma once
// ZefPlugDefinition: one plug type of the old generation: its type, description and the
// names of its pins. Definitions come from the binary plug catalogue "STECKER.KLS" and from
// the plug records of a project exchange file.

#include "frame/ZefBaseObject.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

#include <list>
#include <vector>

class IV5LanguageTool;
class ZefEntry;

class ZefPlugDefinition : public ZefBaseObject
{
public:
    ZefPlugDefinition() = default;
    ZefPlugDefinition(const ZefPlugDefinition& other) = default;
    ZefPlugDefinition& operator=(const ZefPlugDefinition& other) = default;
    ~ZefPlugDefinition() override = default;

    static ZefPlugDefinition* createObject() { return new ZefPlugDefinition(); }

    // Plug records of a project: 997015 (definition) and 997016 (one pin). False for others.
    bool addEntry(ZefEntry& entry) override;

    const EString& getPlugType() const { return m_sPlugType; }
    const EMultiLangString& getDescription() const { return m_description; }
    int getPinCount() const { return m_iPinCount; }
    const std::vector<EString>& getPinNames() const { return m_vecPinNames; }

    // A pin whose name contains "PE" or the character U+E001 is a protective-earth pin.
    static bool isPEPin(const EString& name);

    // Reads a plug catalogue and appends its definitions to the list. True unless the file
    // could not be read at all.
    static bool readPlugDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                               std::list<ZefPlugDefinition>& definitions);

private:
    EString m_sPlugType;
    EMultiLangString m_description;
    int m_iPinCount = 0;
    std::vector<EString> m_vecPinNames;
};
