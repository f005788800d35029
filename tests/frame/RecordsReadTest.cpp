// The values a reader kept and hands over to another reader: which of them go (those no step took,
// with or without the unread fields; or those a step took, as not taken again), and that each is
// then named once, by the reader that holds it when its import ends, with that reader's place.

#include "ModuleTexts.h"

#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EHostLog.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Handed = ZefRecordsRead::Handed;
using What = ZefNotConverted::What;

// Keeps TEXT as the value of the one record the row holds, read at the place.
void keepAt(ZefRecordsRead& read, const ZefReaderRow& row, const ZefRecordPlace& place, const wchar_t* text)
{
    read.keep(row, row.iFirst, place, text);
}

// A table of cases with the module's shipped wording and a host log of their own.
template <class Case> class RecordsReadTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        useShippedWording();
        EHostLog::clear();
    }
    void TearDown() override
    {
        EHostLog::clear();
        ZefErrorManager::deinit();
    }
};

struct HandOverCase {
    const char* name;
    Handed which;
    // The values each reader names, in the order they are named: first the one that handed them
    // over ("the line"), then the one that took them ("the document").
    std::vector<std::string> named;
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.name; }

class RecordsReadHandOver : public RecordsReadTest<HandOverCase> {
protected:
    static ZefValueOwner owner(const wchar_t* what)
    {
        ZefValueOwner owner;
        owner.sOwner = what;
        return owner;
    }
};

TEST_P(RecordsReadHandOver, MovesTheValuesItsPolicyNamesAndEachIsNamedOnceWhereItEnds)
{
    const HandOverCase& c = GetParam();
    ZefRecordsRead line;
    // An article no step took, a value no step converts (an unread field), an article a step took,
    // and a record outside the range handed over.
    keepAt(line, written(16).naming(What::Article), {L"DEMO", 3}, L"ART-16");
    keepAt(line, notConverted(17).naming(What::Article), {L"DEMO", 4}, L"ART-17");
    keepAt(line, written(18).naming(What::Article), {L"DEMO", 5}, L"ART-18");
    line.take(18);
    keepAt(line, written(26).naming(What::Text), {L"DEMO", 6}, L"TEXT-26");

    ZefRecordsRead document;
    line.handOver(16, 25, document, c.which);
    line.nameNotTaken(owner(L"the line"));
    document.nameNotTaken(owner(L"the document"));

    std::vector<std::string> named;
    for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message)) {
        const std::string message = text.toUtf8();
        const std::size_t art =
            message.find("'ART-") != std::string::npos ? message.find("'ART-") : message.find("'TEXT-");
        ASSERT_NE(art, std::string::npos) << message;
        const std::string value = message.substr(art + 1, message.find('\'', art + 1) - art - 1);
        named.push_back(value +
                        (message.find("the document") != std::string::npos ? " by the document" : " by the line"));
    }
    EXPECT_EQ(named, c.named);
}

const HandOverCase kHandOverCases[] = {
    // The articles no step took go; the unread field and the one a step took stay.
    {"NotTaken", Handed::NotTaken, {"ART-17 by the line", "TEXT-26 by the line", "ART-16 by the document"}},
    // The unread field goes with them.
    {"NotTakenWithUnreadFields",
     Handed::NotTakenWithUnreadFields,
     {"TEXT-26 by the line", "ART-16 by the document", "ART-17 by the document"}},
    // The one a step took goes, as not taken: the other names it; what no step took stays.
    {"Taken",
     Handed::Taken,
     {"ART-16 by the line", "ART-17 by the line", "TEXT-26 by the line", "ART-18 by the document"}},
};

std::string handOverName(const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Policies, RecordsReadHandOver, ::testing::ValuesIn(kHandOverCases), handOverName);

// What a reader names of the values it kept, once its import ends, when a later value replaced an
// earlier one, when it keeps the first, when what was made of a value differs from it, or when a
// step found that a value it took applied to nothing: each with its own words.
struct NamingCase {
    const char* name;
    std::function<void(ZefRecordsRead&)> read;
    std::vector<std::string> named;
};

void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

class RecordsReadNaming : public RecordsReadTest<NamingCase> {};

TEST_P(RecordsReadNaming, NamesEachValueWithWhatBecameOfIt)
{
    ZefRecordsRead read;
    GetParam().read(read);
    ZefValueOwner owner;
    owner.sOwner = L"the component at DEMO line 1";
    owner.sKind = L"a text (old symbol -999)";
    read.nameNotTaken(owner);
    std::vector<std::string> named;
    for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message))
        named.push_back(text.toUtf8());
    EXPECT_EQ(named, GetParam().named);
}

const ZefRecordPlace kLine2{L"DEMO", 2};
const ZefRecordPlace kLine3{L"DEMO", 3};
const ZefRecordPlace kLine4{L"DEMO", 4};

// A record whose reader keeps one value.
void keepOne(ZefRecordsRead& read, int iRecord, const ZefRecordPlace& place, What what, const wchar_t* text)
{
    keepAt(read, written(iRecord).naming(what).oneValue(), place, text);
}

// A record without a reader's line, as a reader that does not take it keeps it.
ZefEntry refused(int iRecord, std::initializer_list<const wchar_t*> fields)
{
    ZefEntry entry(nullptr, 0);
    entry.setNumbers(iRecord, iRecord);
    for (const wchar_t* field : fields)
        entry.appendField(field);
    return entry;
}

const NamingCase kNamingCases[] = {
    {"AnotherRecordOfTheSameValueReplacesIt",
     [](ZefRecordsRead& read) {
         keepOne(read, 103001, kLine2, What::CrossSection, L"1,5 mm2");
         keepOne(read, 109001, kLine3, What::CrossSection, L"2,5 mm2");
         read.takeLast({103001, 109001});
     },
     {"DEMO line 2: Record 103001 holds the cross-section '1,5 mm2' of the component at DEMO line 1; a later record "
      "109001 replaced it, so it is not converted."}},
    {"ARepeatedValueReplacesNothing",
     [](ZefRecordsRead& read) {
         keepOne(read, 10, kLine2, What::DeviceTag, L"-K1");
         keepOne(read, 109004, kLine3, What::DeviceTag, L"-K1");
         read.takeLast({10, 109004});
     },
     {}},
    {"ADeviceTagReplacedNamesTheRecordThatGivesTheTag",
     [](ZefRecordsRead& read) {
         keepOne(read, 853, kLine2, What::DeviceTag, L"=A1-K1");
         keepOne(read, 853, kLine3, What::DeviceTag, L"=A1-K2");
         read.take(853);
     },
     {"DEMO line 2: Record 853 holds the device tag '=A1-K1' of the component at DEMO line 1; the later record 853 "
      "gives the device its tag in place of this one."}},
    {"TheFirstValueStaysAndALaterOneThatDiffersIsNamed",
     [](ZefRecordsRead& read) {
         keepAt(read, written(109003).naming(What::CableText), kLine2, L"FIRST");
         keepAt(read, written(109003).naming(What::CableText), kLine3, L"SECOND");
         keepAt(read, written(109003).naming(What::CableText), kLine4, L"FIRST");
         read.takeFirst(109003);
         read.take(109003);
     },
     {"DEMO line 3: Record 109003 holds the cable text 'SECOND' of the component at DEMO line 1; the component "
      "keeps the value of the earlier record 109003 of line 2, so it is not converted."}},
    {"AValueWrittenOtherThanAsReadIsNamedWithWhatWasMade",
     [](ZefRecordsRead& read) {
         keepOne(read, 10, kLine2, What::DeviceTag, L"ABC1");
         read.takeLastNamed({10, 109004}, ZefMessageId::VisibleTagNotFitting,
                            ZefErrorManager::text(ZefMessageId::NoVisibleName));
         read.take(10);
     },
     {"DEMO line 2: Record 10 holds the device tag 'ABC1' of the component at DEMO line 1; it does not fit a "
      "terminal's visible tag (a device, a colon and the terminal of its full device tag), so the terminal shows no "
      "visible name with the terminal of its full device tag, and it is not converted as written."}},
    {"AValueOfOneKindIsReplacedByTheReaderAtItsPlace",
     [](ZefRecordsRead& read) {
         keepAt(read, written(103).naming(What::Value), kLine2, L"TAG1");
         keepAt(read, written(103).naming(What::Value), kLine3, L"TAG2");
         read.replaceAt(103, kLine2, 103);
         read.take(103);
     },
     {"DEMO line 2: Record 103 holds the value 'TAG1' of the component at DEMO line 1; a later record 103 replaced "
      "it, so it is not converted."}},
    {"AValueTakenThatAppliedToNothingIsNamedAtItsPlace",
     [](ZefRecordsRead& read) {
         keepAt(read, written(116010).naming(What::Value), kLine2, L"10,7,13");
         keepAt(read, written(116010).naming(What::Value), kLine3, L"10,7,17");
         read.take(116001, 116020);
         read.nameAt(116010, kLine3, ZefMessageId::LineAttributesApplyToNothing);
     },
     {"DEMO line 3: Record 116010 holds the value '10,7,17' of the component at DEMO line 1; no drawing command "
      "follows it in its drawing string, so it applies to nothing and is not converted."}},
    {"AValueHandedOverWithItsOwnWords",
     [](ZefRecordsRead& read) {
         ZefRecordsRead box;
         keepAt(box, written(16).naming(What::Article), kLine2, L"ART-1");
         box.take(16);
         box.handOver(16, 25, read, ZefRecordsRead::Handed::Taken, ZefMessageId::GraphicalBoxArticleKept);
     },
     {"DEMO line 2: Record 16 holds the article 'ART-1' of the component at DEMO line 1; the finishing replaced this "
      "graphical box by the graphics it draws, so no device carries the article: the new project keeps it among its "
      "articles only."}},
    {"AValueNamedWithWhatWasMadeKeepsItsWordsWhenHandedOver",
     [](ZefRecordsRead& read) {
         ZefRecordsRead cable;
         keepAt(cable, written(109003).naming(What::CableText), kLine2, L"FIRST");
         keepAt(cable, written(109003).naming(What::CableText), kLine3, L"SECOND");
         cable.takeFirst(109003);
         cable.handOver(109003, 109003, read, ZefRecordsRead::Handed::NotTakenWithUnreadFields,
                        ZefMessageId::GraphicalBoxArticleKept);
     },
     {"DEMO line 3: Record 109003 holds the cable text 'SECOND' of the component at DEMO line 1; the component "
      "keeps the value of the earlier record 109003 of line 2, so it is not converted."}},
    {"ARecordNotTakenWhoseFileWasTakenSaysSo",
     [](ZefRecordsRead& read) {
         read.keepRefused(refused(202, {L"800", L"400", L"0", L"0", L"PLOGO.BMP"}), ZefMessageId::FileTakenWithoutLink);
     },
     {"Record 202 holds the value '800,400,0,0,PLOGO.BMP' of the component at DEMO line 1; the import copies the file "
      "it names for the new project, but a text (old symbol -999) has no place for a link to it, so the link is not "
      "converted."}},
    {"ALanguageTextNamedWithoutTheLanguageToolShowsAsRead",
     [](ZefRecordsRead& read) {
         keepAt(read, written(12).naming(What::AdditionalText).languageText(), kLine2, L"Mk12, more");
     },
     {"DEMO line 2: Record 12 holds the additional text 'Mk12, more' of the component at DEMO line 1; the new project "
      "has no place for it, so it is not converted."}},
};

std::string namingName(const ::testing::TestParamInfo<NamingCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, RecordsReadNaming, ::testing::ValuesIn(kNamingCases), namingName);

} // namespace
