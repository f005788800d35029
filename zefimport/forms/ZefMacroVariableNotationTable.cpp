/*
 * Keeps the marks of both variable notations in one table and serves them as a single character or
 * as a list of texts. A mark may have several rows, and one text may serve several marks, as "="
 * does.
 */
#include "forms/ZefMacroVariableNotationTable.h"

using M = ZefVariableMark;

const ZefVariableNotationRow g_zefVariableNotationTable[] = {
    {M::Bullet, L"\u2022"},
    {M::DefinitionMark, L"="},
    {M::ValueMark, L":"},
    {M::DefaultSign, L"#"},
    {M::NameTerminator, L"="},
    {M::NameTerminator, L"+"},
    {M::NameTerminator, L"-"},
    {M::NameTerminator, L":"},
    {M::NameOpen, L"<"},
    {M::NameClose, L">"},
    {M::Pipe, L"|"},
    {M::PipeEscape, L"x"},
    {M::ForeignPrefix, L"<Plug:"},
    {M::ForeignPrefix, L"<Socket:"},
};

const std::size_t g_zefVariableNotationTableSize =
    sizeof(g_zefVariableNotationTable) / sizeof(g_zefVariableNotationTable[0]);

// Suits marks with one single-character row; for NameTerminator it would give only "=".
wchar_t zefVariableMarkChar(ZefVariableMark mark)
{
    for (std::size_t i = 0; i < g_zefVariableNotationTableSize; ++i)
        if (g_zefVariableNotationTable[i].mark == mark)
            return g_zefVariableNotationTable[i].text[0];
    return L'\0';
}

// Needed for marks with several rows or longer texts, such as the foreign prefixes.
std::vector<EString> zefVariableMarkTexts(ZefVariableMark mark)
{
    std::vector<EString> texts;
    for (std::size_t i = 0; i < g_zefVariableNotationTableSize; ++i)
        if (g_zefVariableNotationTable[i].mark == mark)
            texts.emplace_back(g_zefVariableNotationTable[i].text);
    return texts;
}
