#pragma once

#include "frame/ZefQ7PlaceholderId.h"

#include <attrlib/EPropDescr.h>
#include <corekit/EString.h>

#include <map>
#include <vector>

class DMFctDefTag;
class EPropertyDef;
class V5FunctionDefMapping;

// The translation tables of old numbers, filled from the lists of the settings node
// "COMPANY.ZefImport.PropertyMapping":
//   "V5TOQ7PROPID"  old property number    -> host property       (old=NAME or old=NAME.index)
//   "PLACEHOLDER"   old placeholder number -> host relation and property
//                                              (old=property[.index],relation[.index])
//   "COMMON"        old function number    -> host function-definition tag (old=a,b,c)
// In every list a ";" starts a comment; values are trimmed and empty ones skipped.
class ZefLanguageMap {
public:
    ZefLanguageMap() = default;
    ZefLanguageMap(const ZefLanguageMap&) {}
    ZefLanguageMap& operator=(const ZefLanguageMap&) { return *this; }
    virtual ~ZefLanguageMap();

    // Fills the property and placeholder maps; only the first call of the module's life
    // reads the settings.
    static void initMapTable();
    // Adds the function-definition list to its map (later values replace earlier ones);
    // true when the list holds at least one value.
    static bool initFunctionDefMapping(const wchar_t* section);

    // Null when the number is not mapped.
    static const DMFctDefTag* getMappedFunctionDef(int oldFunctionNumber);
    // False (out untouched) when the number is not mapped.
    static bool getMappedPropertyId(int oldPropertyNumber, EPropDescr& out);
    static bool getMappedPlaceholderId(int oldPlaceholderNumber, ZefQ7PlaceholderId& out);
    // The host property and its definition for an old property number: true only when the
    // number is mapped and the host knows a type for the property (descr is set whenever the
    // number is mapped). A number without mapping writes a debug trace.
    static bool getZefPropertyDef(unsigned short value, int oldPropertyNumber, EPropertyDef& def, EPropDescr& descr);
    // The conversion settings file of the installation ("<installation>\bin\vem5ToQ7.ini").
    static EString getConvIniFilename();

    // Forgets everything read, so that the next initMapTable reads the settings again
    // (the module's exit; tests that change the settings).
    static void reset();

    // The values of one list of the property-mapping node, comments cut off, trimmed, empty
    // ones left out (counted by the list's defaults, read as its current values).
    static std::vector<EString> readMappingList(const EString& listName);

private:
    static void readPropertyList();
    static void readPlaceholderList();

    static bool m_bInit;
    static std::map<int, EPropDescr> m_PropertyMapping;
    static std::map<int, ZefQ7PlaceholderId> m_PlaceHolderIdMapping;
    static V5FunctionDefMapping m_v5FunctionDefMapping;
};
