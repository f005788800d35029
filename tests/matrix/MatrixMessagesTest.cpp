// The matrix tells refusals and values named as not converted by the module's text a message shows,
// not by its words: every text its judge names is read back as itself from a message filled as
// the module fills it, on its own, after the place of its line, in the sum of several alike and as
// an entry of a project's message list; only the values the text says it of count, and a text that
// takes what it names counts for nothing. A text reworded so that it reads as another one fails
// here instead of switching the judge off.

#include "MatrixCheck.h"

#include "MessageIdentity.h"

#include <corekit/EString.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace matrix {
namespace {

// The text of number TEXT filled as the module fills it: value K (1: the first) holds VALUES[K-1].
std::string filled(unsigned text, const std::vector<std::string>& values)
{
    std::string words = EString::loadResString(text, L"ZefImport").toUtf8();
    for (std::size_t k = values.size(); k >= 1; --k) {
        const std::string slot = "%" + std::to_string(k) + "!s!";
        for (std::size_t at = words.find(slot); at != std::string::npos;
             at = words.find(slot, at + values[k - 1].size()))
            words.replace(at, slot.size(), values[k - 1]);
    }
    return words;
}

// The number of values the text holds.
std::size_t valuesOf(unsigned text)
{
    const std::string words = EString::loadResString(text, L"ZefImport").toUtf8();
    std::size_t count = 0;
    while (words.find("%" + std::to_string(count + 1) + "!s!") != std::string::npos)
        ++count;
    return count;
}

// The ways a message reaches the matrix: as told, after the place of its line, as the first of
// several alike, as an entry of the project's message list.
std::vector<std::string> toldAs(const std::string& message)
{
    using namespace ZefMessageId;
    return {message, filled(AtLine.number, {"P", "21", message}),
            filled(SummedUpWhere.number, {"3", "on 3 components of 1 page, in lines 12 to 17 of P", message}),
            "project message 18.1: " + message};
}

// Values of a text that name what it is about, as the module fills them: a record number, a line.
std::vector<std::string> plainValues(unsigned text)
{
    std::vector<std::string> values;
    for (std::size_t k = 1; k <= valuesOf(text); ++k)
        values.push_back("value " + std::to_string(k));
    return values;
}

TEST(MatrixMessages, EachTextThatCallsAValueNotConvertedIsReadAsItself)
{
    for (const NotConvertedText& text : notConvertedTexts()) {
        ASSERT_GT(valuesOf(text.text), 0u) << "text " << text.text;
        const std::set<int> named(text.values.begin(), text.values.end());
        for (std::size_t k = 1; k <= valuesOf(text.text); ++k) {
            std::vector<std::string> values = plainValues(text.text);
            values[k - 1] = "the text 'Mk1q, Mk1z'";
            for (const std::string& message : toldAs(filled(text.text, values))) {
                SCOPED_TRACE(message);
                EXPECT_EQ(callsNotConverted(message, "Mk1q, Mk1z"), named.count(static_cast<int>(k)) > 0);
            }
        }
    }
}

TEST(MatrixMessages, ATextThatTakesWhatItNamesCallsNothingNotConverted)
{
    using namespace ZefMessageId;
    for (unsigned text : {FormTakenWithoutLink.number, FileTakenWithoutLink.number, DeviceTagReplaced.number,
                          NumberFieldBeyondRange.number}) {
        std::vector<std::string> values = plainValues(text);
        values[1] = "the text 'Mk1q'";
        for (const std::string& message : toldAs(filled(text, values))) {
            SCOPED_TRACE(message);
            EXPECT_FALSE(callsNotConverted(message, "Mk1q"));
            EXPECT_FALSE(refusesRecord(message));
        }
    }
}

TEST(MatrixMessages, ARecordIsRefusedByTheTextsThatSaySo)
{
    using namespace ZefMessageId;
    const std::set<unsigned> refusing = {RecordNotTakenBy.number, RecordNotTakenByComponent.number,
                                         RecordWithoutValueNotTaken.number, RecordNotConverted.number};
    for (unsigned text : {RecordNotTakenBy.number, RecordNotTakenByComponent.number, RecordWithoutValueNotTaken.number,
                          RecordNotConverted.number, NotConvertedInProject.number, ReplacedByLaterRecord.number,
                          FormTakenWithoutLink.number})
        for (const std::string& message : toldAs(filled(text, plainValues(text)))) {
            SCOPED_TRACE(message);
            EXPECT_EQ(refusesRecord(message), refusing.count(text) > 0);
        }
}

TEST(MatrixMessages, AMessageOfNoTextOfTheModuleShowsNone)
{
    EXPECT_TRUE(MessageIdentity::shipped().read("The host could not open the window.").empty());
    const std::string words = "Record 16 holds the text 'Mk1q' of a box; it does not take this record, so it is "
                              "not converted (as the old words said).";
    EXPECT_FALSE(callsNotConverted(words, "Mk1q"));
    EXPECT_FALSE(refusesRecord(words));
}

} // namespace
} // namespace matrix
