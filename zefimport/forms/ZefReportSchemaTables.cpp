/*
 * Constant rows that translate parameter set values and connection-list types into schema data,
 * filter properties and name texts. There is no logic here; each table is exported together with
 * its row count.
 */
#include "forms/ZefReportSchemaTables.h"

#include "frame/ZefMessageId.h"
#include "frame/ZefPropertyId.h"

// The values skip 4 to 7 and 9, so a row's index is not its value: value 8 stands at index 4. A
// null last column means the row has no replacement data.
const ZefSortSchemaRow g_zefSortSchemaTable[] = {
    {0, L"19007;", nullptr},
    {1, L"20481;", nullptr},
    {2, L"22008;", L"20481;"},
    {3, L"22007;", nullptr},
    {8, L"1220;", nullptr},
    {10, L"1120;1220;20006;", nullptr},
    {11, L"1120;20006;1220;", nullptr},
    {12, L"1220;1120;20006;", nullptr},
    {13, L"1220;20006;1120;", nullptr},
    {14, L"20006;1120;1220;", L"20006;"},
    {15, L"20006;1220;;1120", nullptr},
    {16, L"22003;", nullptr},
};

// Computed here because the array's bound is unknown where only the extern declaration is seen.
const std::size_t g_zefSortSchemaTableSize = sizeof(g_zefSortSchemaTable) / sizeof(g_zefSortSchemaTable[0]);

// The negating value must be read from the row, as its distance varies: 1015 pairs with 1027, but
// 1026 with 1036.
const ZefValueFilterRow g_zefValueFilterTable[] = {
    {1015, 1027, 20489},
    {1016, 1028, 20490},
    {1017, 1029, ZefPropertyId::ArticleText13},
    {1018, 1030, ZefPropertyId::ArticleText12},
    {1019, 1031, ZefPropertyId::ArticleText15},
    {1020, 1032, ZefPropertyId::ArticleText14},
    {1021, 1033, ZefPropertyId::ArticleText16},
    {1022, 1034, ZefPropertyId::ArticleText17},
    {1026, 1036, ZefPropertyId::DeviceTagPart2},
    {1023, 1037, 1720},
    {1024, 1038, ZefPropertyId::DeviceTagPart1},
    {1025, 1037, 0},
};

const std::size_t g_zefValueFilterTableSize = sizeof(g_zefValueFilterTable) / sizeof(g_zefValueFilterTable[0]);

// The first column holds the numbers of ZefOneFormPageInfo::ConnectionListType and must change
// with that enum. A type beginning with K is 2 and filters by "4"; ConnectionListOther, 1, has no
// row.
const ZefConnectionListRow g_zefConnectionListTable[] = {
    {2, L"4", ZefMessageId::CraftCooling},
    {3, L"2", ZefMessageId::CraftHydraulics},
    {4, L"5", ZefMessageId::CraftLubrication},
    {5, L"3", ZefMessageId::CraftPneumatics},
};

const std::size_t g_zefConnectionListTableSize = sizeof(g_zefConnectionListTable) / sizeof(g_zefConnectionListTable[0]);
