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
    EXPECT_EQ(g_zefMacroHeadRecordTableSize + g_zefSharedPageRecordTableSize, 18u);
    struct Row {
        int record;
        ZefMacroHeadField field;
        ZefMacroStart start;
    };
    const Row rows[] = {
        {600, ZefMacroHeadField::MacroBoxNumber, ZefMacroStart::WithoutVariant},
        {901, ZefMacroHeadField::MacroBoxNumber, ZefMacroStart::WithoutVariant},
        {700, ZefMacroHeadField::MacroBoxNumber, ZefMacroStart::None},
        {750, ZefMacroHeadField::None, ZefMacroStart::VariantFromField},
        {702, ZefMacroHeadField::Time, ZefMacroStart::None},
        {708, ZefMacroHeadField::Description, ZefMacroStart::None},
        {923, ZefMacroHeadField::FormatCharacter, ZefMacroStart::None},
        {912, ZefMacroHeadField::Scale, ZefMacroStart::None},
        {909, ZefMacroHeadField::Value909, ZefMacroStart::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        const std::optional<ZefMacroHeadRecordRow> found = zefFindMacroHeadRecord(r.record);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->record, r.record);
        EXPECT_EQ(found->field, r.field);
        EXPECT_EQ(found->start, r.start);
    }
    // The end of a macro, components and bitmaps are no head records, nor are the page records
    // a macro page does not share.
    for (int record : {751, 850, 202, 609, 903, 910, 915})
        EXPECT_FALSE(zefFindMacroHeadRecord(record).has_value()) << record;
}

TEST(MacroTables, SharedHeadRecordsAreListedOnce)
{
    // A record a macro page reads as a page does stands in the shared page records only, and
    // the page reads it too.
    for (std::size_t i = 0; i < g_zefMacroHeadRecordTableSize; ++i) {
        SCOPED_TRACE(g_zefMacroHeadRecordTable[i].record);
        EXPECT_EQ(zefFindPageRecord(g_zefMacroHeadRecordTable[i].record), nullptr);
        EXPECT_EQ(zefFindSharedPageRecord(g_zefMacroHeadRecordTable[i].record), nullptr);
    }
    for (std::size_t i = 0; i < g_zefSharedPageRecordTableSize; ++i) {
        SCOPED_TRACE(g_zefSharedPageRecordTable[i].record);
        EXPECT_NE(zefFindPageRecord(g_zefSharedPageRecordTable[i].record), nullptr);
        EXPECT_NE(g_zefSharedPageRecordTable[i].macroHead, ZefMacroHeadField::None);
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
