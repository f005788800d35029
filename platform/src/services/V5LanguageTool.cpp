// The stand-in's "V5LanguageTool": the language of the running import and the conversion of
// texts of the old generation.
//
// Old multi-language texts: a text without character 31 has no language information. Otherwise
// it is a row of segments "<31><letter><LF><text>", consecutive segments separated by one LF;
// the letter names the language ('D' de_DE, 'E' en_US, 'F' fr_FR, 'I' it_IT, 'S' es_ES,
// 'N' nl_NL). A letter outside the table gives "yy_XX", whose texts go to language 0.

#include <services/HostServices.h>
#include <services/IV5LanguageTool.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EMultiLangString.h>
#include <corekit/ISO639Code.h>
#include <objhandles/Q7Faults.h>

namespace {

struct LanguageToolState {
    EString language;
    long convertLineCount = 0;
    long convertToMultiLangCount = 0;
    int injectedStatus = 0;
    int lastStatus = 0;
};

LanguageToolState& state()
{
    static LanguageToolState s_state;
    return s_state;
}

// A conversion reports the injected status once, then 0 again.
void takeStatus()
{
    LanguageToolState& s = state();
    s.lastStatus = s.injectedStatus;
    s.injectedStatus = 0;
}

const wchar_t kLanguageMark = 31;

} // namespace

class V5LanguageTool : public IV5LanguageTool {
public:
    // Fault point "interface:V5LanguageTool": tests make the creation of a tool throw.
    V5LanguageTool() { Q7Faults::hit("interface:V5LanguageTool"); }

    void setLanguage(const EString& language) override { state().language = language; }

    void convertLine(EString& /*text*/) override
    {
        ++state().convertLineCount;
        takeStatus();
    }

    void convertToMultiLang(const EString& oldText, EMultiLangString& out) override
    {
        ++state().convertToMultiLangCount;
        takeStatus();
        out.clear();
        size_t mark = oldText.find(kLanguageMark);
        if (mark == EString::npos) {
            out.setString(ISO639Code::None, oldText);
            return;
        }
        // Text before the first segment has no language.
        EString head = oldText.substr(0, mark);
        if (!head.empty() && head.back() == L'\n')
            head.pop_back();
        if (!head.empty())
            out.setString(ISO639Code::None, head);
        while (mark != EString::npos) {
            const size_t next = oldText.find(kLanguageMark, mark + 1);
            EString segment = oldText.substr(mark + 1, next == EString::npos ? EString::npos : next - mark - 1);
            if (next != EString::npos && !segment.empty() && segment.back() == L'\n')
                segment.pop_back(); // the separator before the next segment
            const wchar_t letter = segment.empty() ? L'\0' : segment[0];
            EString text = segment.size() > 1 ? EString(segment.substr(1)) : EString();
            if (!text.empty() && text.front() == L'\n')
                text.erase(0, 1);
            EString locale;
            ISO639Code::Language language = ISO639Code::None;
            if (convertLanguageLetter(letter, locale))
                language = ISO639Code::fromLocale(locale);
            if (!text.empty()) {
                const EString before = out.getString(language);
                out.setString(language, before.empty() ? text : before + L"\n" + text);
            }
            mark = next;
        }
    }

    int getLastStatus() override { return state().lastStatus; }

    bool convertLanguageLetter(wchar_t letter, EString& out) override
    {
        switch (letter) {
        case L'\0':
            return false;
        case L'D':
            out = L"de_DE";
            break;
        case L'E':
            out = L"en_US";
            break;
        case L'F':
            out = L"fr_FR";
            break;
        case L'I':
            out = L"it_IT";
            break;
        case L'S':
            out = L"es_ES";
            break;
        case L'N':
            out = L"nl_NL";
            break;
        default:
            out = L"yy_XX";
            break;
        }
        return true;
    }
};

EString V5LanguageToolState::getLanguage() { return state().language; }
long V5LanguageToolState::getConvertLineCount() { return state().convertLineCount; }
long V5LanguageToolState::getConvertToMultiLangCount() { return state().convertToMultiLangCount; }
void V5LanguageToolState::injectStatus(int status) { state().injectedStatus = status; }
void V5LanguageToolState::reset() { state() = LanguageToolState(); }

namespace {
AfInterfaceRegistrator s_languageTool(L"V5LanguageTool", 20, &AfBaseClass<V5LanguageTool>::createObject, L"Q7Platform",
                                      0L);
}
