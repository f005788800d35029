#include "project/ZefProjectRecordTable.h"

using K = ZefProjectRecordKind;

const ZefProjectRecordRow g_zefProjectRecordTable[] = {
    {15, 15, K::LanguageText},
    {17, 17, K::LanguageText},
    {19, 20, K::LanguageText},
    {22, 23, K::LanguageText},
    {16, 16, K::Text},
    {18, 18, K::Text},
    {21, 21, K::Text},
    {24, 27, K::Text},
    {30, 30, K::Text},
    {968, 968, K::Text},
    {31, 31, K::Time},
    {33, 33, K::Time},
    {34001, 34001, K::Time},
    {962, 962, K::Time},
    {997020, 997020, K::Time},
    {951, 951, K::LanguageTextIfTool},
    {953, 953, K::LanguageTextIfTool},
    {952, 952, K::TextIfField},
    {955008, 955010, K::TextIfField},
    {954001, 954007, K::LanguageArray},
    {28001, 28014, K::HeaderBlock1},
    {29001, 29014, K::HeaderBlock2},
    {959, 959, K::State},
    {960, 960, K::Plant},
    {961, 961, K::Location},
    {997008, 997008, K::CableDefinition},
    {997040, 997040, K::CableDefinition},
    {997009, 997009, K::CableDetail},
    {997025, 997025, K::CableDetail},
    {997015, 997015, K::PlugDefinition},
    {997016, 997016, K::PlugDetail},
    {997036, 997036, K::ContactorDefinition},
    {997037, 997037, K::ContactorDetail},
    {997043, 997043, K::CurrentTagText},
    {997045, 997045, K::CurrentTagText},
    {997044, 997044, K::TagText1},
    {997046, 997046, K::TagText2},
    {997999, 997999, K::ExporterMessage},
    {950, 950, K::Ignored, "symbol files: the analyse pass reads them"},
    {956, 958, K::Ignored, "structure mode: the analyse pass reads it for the project structure"},
    {963, 963, K::Ignored, "structure mode: the analyse pass reads it for the project structure"},
    {964, 964, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {966, 966, K::Ignored, "structure mode: the analyse pass reads it for the project structure"},
    {970, 970, K::Ignored, "symbol files: the analyse pass reads them"},
    {32001, 32002, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {967001, 967004, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {997006, 997007, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {997011, 997014, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {997022, 997022, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {997026, 997029, K::Ignored, "the old program's own record of the project, of which nothing is read"},
    {997034, 997035, K::Ignored, "plant and location descriptions: the analyse pass reads them"},
};

const std::size_t g_zefProjectRecordTableSize = sizeof(g_zefProjectRecordTable) / sizeof(g_zefProjectRecordTable[0]);

const ZefProjectRecordRow* zefFindProjectRecord(int record)
{
    for (std::size_t i = 0; i < g_zefProjectRecordTableSize; ++i)
        if (record >= g_zefProjectRecordTable[i].first && record <= g_zefProjectRecordTable[i].last)
            return &g_zefProjectRecordTable[i];
    return nullptr;
}
