#include "project/ZefPageRecordTable.h"

using K = ZefPageRecordKind;

const ZefPageRecordRow g_zefPageRecordTable[] = {
    {902, 902, K::PageType},
    {903, 904, K::LanguageText},
    {908001, 908002, K::LanguageText},
    {905, 905, K::Text},
    {910, 910, K::Text},
    {917, 918, K::Text},
    {920002, 920003, K::Text},
    {922, 922, K::Text},
    {924, 924, K::Text},
    {930, 930, K::Text},
    {997047, 997047, K::Text},
    {908003, 908009, K::LanguageArray},
    {909, 909, K::Raster},
    {911, 911, K::Nothing},
    {912, 912, K::Scale},
    {913, 914, K::Time},
    {915, 915, K::Flag},
    {916, 916, K::Value916},
    {920001, 920001, K::TextNoBackslash},
    {923, 923, K::FormatCharacter},
    {926, 926, K::GraphicalFormPage},
};

const std::size_t g_zefPageRecordTableSize = sizeof(g_zefPageRecordTable) / sizeof(g_zefPageRecordTable[0]);

const ZefPageRecordRow* zefFindPageRecord(int record)
{
    for (std::size_t i = 0; i < g_zefPageRecordTableSize; ++i)
        if (record >= g_zefPageRecordTable[i].first && record <= g_zefPageRecordTable[i].last)
            return &g_zefPageRecordTable[i];
    return nullptr;
}
