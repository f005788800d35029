// The fields of the matrix's rows: a row says what each field holds by a kind that exists, and what
// the matrix writes follows from it; a row that cannot mean what it says stops the program when the
// tables are made instead of writing another record than its author meant.

#include "MatrixCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace matrix {
namespace {

TEST(MatrixFields, RowsWriteTheRecordTheirFieldsSay)
{
    struct Case {
        const char* name;
        Fields fields;
        const char* line; // the record 16 as the matrix writes it
    };
    const Case cases[] = {
        {"marks and numbers", {text(), number(), language()}, "16 Mk16f0q,13,Mk16f2q, Mk16f2z"},
        {"a word and a split text take no comma", {word(), splitText()}, "16 Mk16f0q,Mk16f1q"},
        {"fixed values stand as they are", {fixed("3"), fixed("NO NC"), real()}, "16 3,NO NC,17.25"},
        {"a time and a file", {time(), file()}, "16 19990907060504,PLOGO.BMP"},
        {"counted fields", {numbers(2), texts(2)}, "16 7,13,Mk16f2q,Mk16f3q, Mk16f3z"},
        {"a repeated last field stands three times", {number(), repeated(word())}, "16 7,Mk16f1q,Mk16f2q,Mk16f3q"},
        {"no fields", {}, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(markRecord(Row{16, c.fields}.record(), "PLOGO.BMP").line, c.line);
    }
}

TEST(MatrixFields, ARowThatCannotMeanWhatItSaysStopsTheTables)
{
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a fixed value with the comma that would end its field", [] { fixed("A,B"); }},
        {"a repeated field before the last",
         [] {
             Fields{repeated(text()), number()};
         }},
        {"a repeated fixed value", [] { repeated(fixed("3")); }},
        {"a count of no fields", [] { texts(0); }},
        {"a field kind the matrix does not write",
         [] {
             markRecord(Record{16, "t,x"}, "PLOGO.BMP");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.make(), std::invalid_argument);
    }
}

} // namespace
} // namespace matrix
