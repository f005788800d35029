/*
 * Picks a colour's text in the project language and writes colour names into the project's
 * settings, where code and name share an index.
 */
#include "document/ZefColourTable.h"

#include "frame/AfInterfaceSmartPtr.h"

#include <modelcore/DMSettingNodeHandle.h>
#include <services/IXTrSettings.h>

EString ZefColourTable::textInProjectLanguage(const EMultiLangString& colour, unsigned long ulDatabaseId,
                                              const EString& source, int iLine)
{
    // Stays None when the settings interface is not available.
    ISO639Code::Language language = ISO639Code::None;
    AfInterfaceSmartPtr<IXTrSettings> settings(L"IXTrSettings", source, iLine);
    if (!settings.isNull())
        language = settings->getProjectLanguage(ulDatabaseId);
    return colour.getString(language);
}

bool ZefColourTable::nameListedColour(unsigned long ulDatabaseId, const EString& code, const EMultiLangString& colour)
{
    EString wanted = code;
    wanted.replaceSubstr(L"\n", EString());
    DMSettingNodeHandle node(static_cast<DbDatabaseId>(ulDatabaseId), L"ConnectionSettingsGui");
    int iCount = node.getCountOfValues(L"ColorCode");
    // Defaults are counted only when the user has no values of their own.
    if (iCount == 0)
        iCount = node.getCountOfDefaults(L"ColorCode");
    for (int i = 0; i < iCount; ++i) {
        // The first match wins; a code listed twice has only its first name set.
        if (node.getStringSetting(L"ColorCode", i) == wanted) {
            node.setMultiLangStringSetting(L"ColorName", i, colour);
            return true;
        }
    }
    return false;
}
