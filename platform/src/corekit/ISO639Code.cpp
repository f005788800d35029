/*
 * Maps language codes to locale names and back through one table, and holds the process's current
 * language code, which starts as en_US.
 */
#include <corekit/ISO639Code.h>

#include <corekit/ELanguage.h>

namespace {

struct LanguageRow {
    ISO639Code::Language code;
    const wchar_t* locale;
};

// The host's language enumeration. Code 22 is German, the language of old symbol texts.
constexpr LanguageRow kLanguages[] = {
    {1, L"cs_CZ"},  {2, L"da_DK"},  {3, L"el_GR"},  {4, L"en_GB"},  {5, L"en_US"},  {6, L"es_ES"},
    {7, L"fi_FI"},  {8, L"fr_FR"},  {9, L"hu_HU"},  {10, L"it_IT"}, {11, L"ja_JP"}, {12, L"ko_KR"},
    {13, L"nl_NL"}, {14, L"nb_NO"}, {15, L"pl_PL"}, {16, L"pt_PT"}, {17, L"ro_RO"}, {18, L"ru_RU"},
    {19, L"sk_SK"}, {20, L"sv_SE"}, {21, L"tr_TR"}, {22, L"de_DE"}, {23, L"zh_CN"}, {24, L"pt_BR"},
};

ISO639Code::Language g_current = 5; // en_US

} // namespace

// A code without a row gives an empty string, which isKnown relies on.
EString ISO639Code::toLocale(Language code)
{
    for (const LanguageRow& row : kLanguages)
        if (row.code == code)
            return row.locale;
    return EString();
}

// The whole name is compared, so a short form such as "en" matches no row and gives None.
ISO639Code::Language ISO639Code::fromLocale(const EString& locale)
{
    for (const LanguageRow& row : kLanguages)
        if (locale == row.locale)
            return row.code;
    return None;
}

// None passes without needing a row in the table.
bool ISO639Code::isKnown(Language code) { return code == None || !toLocale(code).empty(); }

ISO639Code::Language ELanguage::getLangISO() { return g_current; }
void ELanguage::setLangISO(ISO639Code::Language code) { g_current = code; }
// Looked up by name, so it follows the table; with the present rows it gives 5, the starting value
// of g_current.
void ELanguage::reset() { g_current = ISO639Code::fromLocale(L"en_US"); }
