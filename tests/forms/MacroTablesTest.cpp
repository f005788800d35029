// The constant tables of the macro import: head records, macro kinds, variable notations.
#include "document/ZefSharedPageRecordTable.h"
#include "forms/ZefMacroHeadRecordTable.h"
#include "forms/ZefMacroTypeTable.h"
#include "forms/ZefMacroVariableNotationTable.h"
#include "project/ZefPageRecordTable.h"

#include <gtest/gtest.h>

TEST(MacroTables, HeadRecords)
{
    // The macro's own head records and those it shares with pages.
    EXPECT_EQ(g_zefMacroHeadTable.size() + g_zefSharedPageRecordTable.size(), 18u);
    struct Row {
        int record;
        ZefMacroHeadField field;
        ZefMacroStart start;
        ZefRecordUse use;
    };
    using F = ZefMacroHeadField;
    using S = ZefMacroStart;
    using U = ZefRecordUse;
    const Row rows[] = {
        {600, F::MacroBoxNumber, S::WithoutVariant, U::Written},
        {901, F::MacroBoxNumber, S::WithoutVariant, U::Written},
        {700, F::MacroBoxNumber, S::None, U::Written},
        {750, F::None, S::VariantFromField, U::Written},
        {702, F::Time, S::None, U::Silent},
        {606, F::Value606, S::None, U::Silent},
        {708, F::Description, S::None, U::Written},
        // A macro page keeps the page format '0' and the grid of its kind of macro.
        {923, F::FormatCharacter, S::None, U::NotConverted},
        {912, F::Scale, S::None, U::Written},
        {909, F::Value909, S::None, U::NotConverted},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        const ZefReaderRow* found = g_zefMacroHeadTable.find(r.record);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->holds(r.record));
        EXPECT_EQ(found->kind<ZefMacroHeadField>(), r.field);
        EXPECT_EQ(zefMacroStartOf(r.record), r.start);
        EXPECT_EQ(found->use, r.use);
    }
    // The end of a macro, components and bitmaps are no head records, nor are the page records
    // a macro page does not share.
    for (int record : {751, 850, 202, 609, 903, 910, 915})
        EXPECT_EQ(g_zefMacroHeadTable.find(record), nullptr) << record;
}

TEST(MacroTables, SharedHeadRecordsAreListedOnce)
{
    // A record a macro page reads as a page does stands in the shared page records only, and
    // the page reads it too.
    for (const ZefReaderRow& row : g_zefMacroHeadTable) {
        SCOPED_TRACE(row.iFirst);
        // Of the macro's own head records a page reads only 901, which starts a page as its name
        // and a macro as its box's number: not the same value, so not a shared record.
        if (row.iFirst != 901) {
            EXPECT_EQ(g_zefPageRecordTable.find(row.iFirst), nullptr);
        }
        EXPECT_EQ(g_zefSharedPageRecordTable.find(row.iFirst), nullptr);
    }
    for (const ZefReaderRow& row : g_zefSharedPageRecordTable) {
        SCOPED_TRACE(row.iFirst);
        EXPECT_NE(g_zefPageRecordTable.find(row.iFirst), nullptr);
        EXPECT_NE(row.kind<ZefMacroHeadField>(), ZefMacroHeadField::None);
    }
}

TEST(MacroTables, MacroKinds)
{
    EXPECT_EQ(g_zefMacroTypeTableSize, 9u);
    const ZefMacroTypeRow* three = zefFindMacroType(3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->logical);
    EXPECT_TRUE(three->pageMacro);
    const ZefMacroTypeRow* seven = zefFindMacroType(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_FALSE(seven->logical);
    EXPECT_TRUE(seven->compound);
    const ZefMacroTypeRow* ten = zefFindMacroType(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_TRUE(ten->logical);
    EXPECT_TRUE(ten->groupSymbol);
    // Types without a row are graphical macros.
    for (int type : {0, 6, 11, -1})
        EXPECT_EQ(zefFindMacroType(type), nullptr) << type;
}

TEST(MacroTables, VariableNotations)
{
    EXPECT_EQ(g_zefVariableNotationTableSize, 14u);
    EXPECT_EQ(zefVariableMarkChar(ZefVariableMark::Bullet), L'\u2022');
    EXPECT_EQ(zefVariableMarkChar(ZefVariableMark::DefaultSign), L'#');
    EXPECT_EQ(zefVariableMarkTexts(ZefVariableMark::NameTerminator), (std::vector<EString>{L"=", L"+", L"-", L":"}));
    EXPECT_EQ(zefVariableMarkTexts(ZefVariableMark::ForeignPrefix), (std::vector<EString>{L"<Plug:", L"<Socket:"}));
}
