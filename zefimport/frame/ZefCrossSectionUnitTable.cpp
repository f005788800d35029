/*
 * Cuts a cross-section text at the first table unit found in it, searching row by row, so the row
 * order and not the position in the text decides.
 */
#include "frame/ZefCrossSectionUnitTable.h"

// "qmm" must also stay before "mm": otherwise "2,5 qmm" would give "2,5 q" and 4.
const ZefCrossSectionUnitRow g_zefCrossSectionUnitTable[] = {
    {L"mm\u00b2", 1}, {L"qmm", 2}, {L"AWG", 3}, {L"mm", 4}, {L"KCM", 5},
};
const std::size_t g_zefCrossSectionUnitTableSize =
    sizeof(g_zefCrossSectionUnitTable) / sizeof(g_zefCrossSectionUnitTable[0]);

void zefSplitCrossSection(EString& value, long& unit, const EString& text)
{
    // Cleared before text is read, so value must not be the same object as text.
    value.clear();
    unit = 0;
    if (text.isEmpty())
        return;
    for (std::size_t i = 0; i < g_zefCrossSectionUnitTableSize; ++i) {
        const EString unitText = g_zefCrossSectionUnitTable[i].text;
        const int iPos = text.findFirst(unitText);
        if (iPos < 0)
            continue;
        unit = g_zefCrossSectionUnitTable[i].unit;
        value = text.left(iPos);
        if (value.find_first_not_of(L' ') == EString::npos) {
            // A unit that leads the text names the gauge that follows it ("AWG 14").
            value = text.mid(iPos + unitText.getLength());
            const std::size_t first = value.find_first_not_of(L' ');
            value.erase(0, first == EString::npos ? value.size() : first);
        }
        return;
    }
    value = text;
}
