// The values a reader kept and hands over to another reader: which of them go (those no step took,
// with or without the unread fields; or those a step took, as not taken again), and that each is
// then named once, by the reader that holds it when its import ends, with that reader's place.

#include "ModuleTexts.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EHostLog.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Handed = ZefRecordsRead::Handed;
using What = ZefNotConverted::What;

struct HandOverCase {
    const char* name;
    Handed which;
    // The values each reader names, in the order they are named: first the one that handed them
    // over ("the line"), then the one that took them ("the document").
    std::vector<std::string> named;
};

void PrintTo(const HandOverCase& c, std::ostream* out) { *out << c.name; }

class RecordsReadHandOver : public ::testing::TestWithParam<HandOverCase> {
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
    line.keep(16, {L"DEMO", 3}, What::Article, L"ART-16");
    line.keep(17, {L"DEMO", 4}, What::Article, L"ART-17", ZefRecordUse::NotConverted);
    line.keep(18, {L"DEMO", 5}, What::Article, L"ART-18");
    line.take(18);
    line.keep(26, {L"DEMO", 6}, What::Text, L"TEXT-26");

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

} // namespace
