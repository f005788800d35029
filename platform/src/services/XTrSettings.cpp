// The stand-in's "IXTrSettings": records the language lists a project is given and answers
// the project's languages as tests configure them.

#include <services/IXTrSettings.h>
#include <services/XTrSettingsState.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/Q7Records.h>

#include <map>

namespace {

// Language lists and configured answers live in one state shared by all service objects and keyed
// by database id. The two list setters only add to the call record, from which getLanguageList
// later finds the current list, whereas project and displayed languages come from maps that
// XTrSettingsState fills. Setting a list therefore does not change what the language getters
// answer.
struct TrState {
    std::vector<XTrSettingsCall> calls;
    std::map<unsigned long, ISO639Code::Language> projectLanguages;
    std::map<unsigned long, std::vector<ISO639Code::Language>> displayedLanguages;
};

TrState& state()
{
    static TrState s_state;
    return s_state;
}

} // namespace

class XTrSettings : public IXTrSettings {
public:
    bool setSecondLanguageList(unsigned long databaseId, const std::vector<EString>& languages) override
    {
        // A list set while Q7Records::kept() is false is not stored anywhere, so getLanguageList
        // cannot find it although the setter returns true.
        if (Q7Records::kept())
            state().calls.push_back(XTrSettingsCall{databaseId, false, languages});
        return true;
    }

    bool setFirstLanguageList(unsigned long databaseId, const std::vector<EString>& languages) override
    {
        if (Q7Records::kept())
            state().calls.push_back(XTrSettingsCall{databaseId, true, languages});
        return true;
    }

    ISO639Code::Language getProjectLanguage(unsigned long databaseId) override
    {
        // Uses find rather than operator[], so asking about an unknown database adds no entry for
        // it.
        auto it = state().projectLanguages.find(databaseId);
        return it == state().projectLanguages.end() ? ISO639Code::None : it->second;
    }

    void getDisplayedLanguages(unsigned long databaseId, std::vector<ISO639Code::Language>& languages) override
    {
        auto it = state().displayedLanguages.find(databaseId);
        // Replaces the caller's vector, leaving it empty for a database without configured
        // languages.
        languages = it == state().displayedLanguages.end() ? std::vector<ISO639Code::Language>() : it->second;
    }
};

const std::vector<XTrSettingsCall>& XTrSettingsState::calls() { return state().calls; }

bool XTrSettingsState::getLanguageList(unsigned long databaseId, bool firstList, std::vector<EString>& languages)
{
    const auto& calls = state().calls;
    // Searches from the newest call back, so the last list set wins. If database 7 gets first list
    // {de}, second list {en}, then first list {fr}, asking for its first list gives {fr} and for
    // its second {en}.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->databaseId == databaseId && it->firstList == firstList) {
            languages = it->languages;
            return true;
        }
    }
    // Without a match the caller's vector keeps its former content, so the return value must be
    // checked before using it.
    return false;
}

void XTrSettingsState::setProjectLanguage(unsigned long databaseId, ISO639Code::Language language)
{
    state().projectLanguages[databaseId] = language;
}

void XTrSettingsState::setDisplayedLanguages(unsigned long databaseId,
                                             const std::vector<ISO639Code::Language>& languages)
{
    state().displayedLanguages[databaseId] = languages;
}

// Drops the configured languages together with the calls, so both have to be set up again
// afterwards.
void XTrSettingsState::reset() { state() = TrState(); }

namespace {
AfInterfaceRegistrator s_trSettings(L"IXTrSettings", 20, &AfBaseClass<XTrSettings>::createObject, L"Q7Platform", 0L);
}
