#pragma once
// What the stand-in's "IXTrSettings" was told, per project database, and what it answers.

#include <corekit/EString.h>
#include <corekit/ISO639Code.h>

#include <vector>

struct XTrSettingsCall {
    unsigned long databaseId = 0;
    bool firstList = false; // true: first language list; false: second list
    std::vector<EString> languages;
};

class XTrSettingsState {
public:
    // Every language list handed over, in order.
    static const std::vector<XTrSettingsCall>& calls();
    // The last list of that kind handed over for a project; false when none was.
    static bool getLanguageList(unsigned long databaseId, bool firstList, std::vector<EString>& languages);
    // Answers of getProjectLanguage (a new project gets the language of the import that makes
    // it, see EsDatabaseInterface::create; else 0) and getDisplayedLanguages (default none).
    static void setProjectLanguage(unsigned long databaseId, ISO639Code::Language language);
    static void setDisplayedLanguages(unsigned long databaseId, const std::vector<ISO639Code::Language>& languages);
    static void reset();
};
