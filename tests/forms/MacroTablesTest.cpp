// The constant tables of the macro import: head records, macro kinds, variable notations.
#include "forms/ZefMacroHeadRecordTable.h"
#include "forms/ZefMacroTypeTable.h"
#include "forms/ZefMacroVariableNotationTable.h"

#include <gtest/gtest.h>

TEST(MacroTables, HeadRecords)
{
    EXPECT_EQ(g_zefMacroHeadRecordTableSize, 18u);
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
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        const ZefMacroHeadRecordRow* found = zefFindMacroHeadRecord(r.record);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->field, r.field);
        EXPECT_EQ(found->start, r.start);
    }
    // The end of a macro, components and bitmaps are no head records.
    for (int record : {751, 850, 202, 609})
        EXPECT_EQ(zefFindMacroHeadRecord(record), nullptr) << record;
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
