#include "project/ZefPageRecordTable.h"

using K = ZefPageRecordKind;

const ZefPageRecordRow g_zefPageRecordTable[] = {
    {903, 903, K::LanguageText},
    {908001, 908002, K::LanguageText},
    {905, 905, K::Text},
    {908003, 908009, K::LanguageArray},
    {909, 909, K::Raster},
    {913, 914, K::Time},
    {917, 917, K::Text},
    {904, 904, K::LanguageText},
    {918, 918, K::Text},
    {920001, 920001, K::TextNoBackslash},
    {920002, 920003, K::Text},
    {910, 910, K::FormName},
    {915, 915, K::Flag},
    {912, 912, K::Scale},
    {997047, 997047, K::Text},
    {922, 922, K::DocumentFile},
    {902, 902, K::PageType},
    {923, 923, K::FormatCharacter},
    {924, 924, K::ReportData},
    {926, 926, K::GraphicalFormPage},
    {911, 911, K::Ignored, "the old program's own value of the page, of which nothing is read"},
    {916, 916, K::Ignored, "plot frame number: only the analyse pass uses it"},
    {930, 930, K::NotConverted},
};

const std::size_t g_zefPageRecordTableSize = sizeof(g_zefPageRecordTable) / sizeof(g_zefPageRecordTable[0]);

const ZefPageRecordRow* zefFindPageRecord(int record)
{
    for (std::size_t i = 0; i < g_zefPageRecordTableSize; ++i)
        if (record >= g_zefPageRecordTable[i].first && record <= g_zefPageRecordTable[i].last)
            return &g_zefPageRecordTable[i];
    return nullptr;
}
