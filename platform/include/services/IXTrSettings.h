#pragma once
// IXTrSettings: the host interface "IXTrSettings", the language settings of a project.
// Slot order after IAfInterface: the second language list, the first language list, the
// project's language, the displayed languages.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <corekit/ISO639Code.h>

#include <vector>

class IXTrSettings : public IAfInterface {
public:
    ~IXTrSettings() override = default;

    // The languages of the second list of a project (locale texts such as "de_DE").
    virtual bool setSecondLanguageList(unsigned long databaseId, const std::vector<EString>& languages) = 0;
    // The languages of the first list of a project.
    virtual bool setFirstLanguageList(unsigned long databaseId, const std::vector<EString>& languages) = 0;
    // The language of a project.
    virtual ISO639Code::Language getProjectLanguage(unsigned long databaseId) = 0;
    // The languages a project displays.
    virtual void getDisplayedLanguages(unsigned long databaseId, std::vector<ISO639Code::Language>& languages) = 0;
};
