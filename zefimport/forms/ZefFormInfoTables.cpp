/*
 * Holds two fixed tables keyed by report page type and the linear searches over them. One pairs a
 * page type with the old key whose values it collects, the other gives the project setting for the
 * kind of output and the output group kind. Both are constant, so the lookups share no changing
 * state and need no order of calls.
 */
#include "forms/ZefFormInfoTables.h"

// Each page type has one row here, while a key may serve several types: -1404 stands for 9, 15, 23
// and 28.
const ZefFormValueFilterRow g_zefFormValueFilterTable[] = {
    {9, -1404},  {10, -1900}, {12, -1700}, {11, -1500}, {13, -1801}, {14, -1301}, {15, -1404}, {21, -1500},
    {22, -1601}, {30, -1601}, {23, -1404}, {25, -2800}, {27, -1900}, {28, -1404}, {4, -2799},
};

// Counted here because the header declares the array without a length, so sizeof works only beside
// the definition. A new row is counted by itself.
const std::size_t g_zefFormValueFilterTableSize =
    sizeof(g_zefFormValueFilterTable) / sizeof(g_zefFormValueFilterTable[0]);

bool zefCollectsFormValue(unsigned char pageType, int key)
{
    // Type and key must match in the same row: (10, -1900) is found, but (9, -1900) is not, though
    // both values occur in the table.
    for (std::size_t i = 0; i < g_zefFormValueFilterTableSize; ++i)
        if (g_zefFormValueFilterTable[i].pageType == pageType && g_zefFormValueFilterTable[i].key == key)
            return true;
    return false;
}

const ZefKindOfOutputRow g_zefKindOfOutputTable[] = {
    {15, L"FormGeneratorGui.KqfForm_TERMINALSTRIPOVERVIEW.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {23, L"FormGeneratorGui.KqfForm_PLUGOVERVIEW.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {12, L"FormGeneratorGui.KqfForm_TERMINALLINEUPDIAGRAM.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {9, L"FormGeneratorGui.KqfForm_TERMINALDIAGRAM.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {10, L"FormGeneratorGui.KqfForm_TERMINALCONNECTIONDIAGRAM.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {28, L"FormGeneratorGui.KqfForm_PLUGDIAGRAM.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {27, L"FormGeneratorGui.KqfForm_PLUGCONNECTIONDIAGRAM.KindOfOutput", ZefOutputGroupKind::TerminalAndPlug},
    {0, L"FormGeneratorGui.KqfForm_CABLECONNECTIONDIAGRAM.KindOfOutput", ZefOutputGroupKind::Cable},
    {21, L"FormGeneratorGui.KqfForm_CABLEOVERVIEW.KindOfOutput", ZefOutputGroupKind::Cable},
    {11, L"FormGeneratorGui.KqfForm_INTERCONNECTDIAGRAM.KindOfOutput", ZefOutputGroupKind::Cable},
    {14, L"FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput", ZefOutputGroupKind::None},
    {19, L"FormGeneratorGui.KqfForm_CONNECTIONLIST.KindOfOutput", ZefOutputGroupKind::None},
    {25, L"FormGeneratorGui.KqfForm_DEVICECONNECTIONDIAGRAM.KindOfOutput", ZefOutputGroupKind::None},
};

const std::size_t g_zefKindOfOutputTableSize = sizeof(g_zefKindOfOutputTable) / sizeof(g_zefKindOfOutputTable[0]);

const wchar_t* zefKindOfOutputSetting(unsigned char pageType)
{
    // The table has a row with page type 0, which is there for its setting and output group.
    // Without this test a page of type 0 would be given that cable setting.
    if (pageType == 0)
        return nullptr;
    for (std::size_t i = 0; i < g_zefKindOfOutputTableSize; ++i)
        if (g_zefKindOfOutputTable[i].pageType == pageType)
            return g_zefKindOfOutputTable[i].setting;
    return nullptr;
}
