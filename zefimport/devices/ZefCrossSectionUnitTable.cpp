/*
 * Constant rows whose count follows from the initialiser, so a new unit needs only its row.
 */
#include "devices/ZefCrossSectionUnitTable.h"

const ZefCrossSectionUnitRow g_zefCrossSectionUnitTable[] = {
    {L"mm\u00b2", 1}, {L"qmm", 2}, {L"AWG", 3}, {L"mm", 4}, {L"KCM", 5},
};
const std::size_t g_zefCrossSectionUnitTableSize =
    sizeof(g_zefCrossSectionUnitTable) / sizeof(g_zefCrossSectionUnitTable[0]);
