// Fields that the record layout holds as numbers: what they read as, and which of them the user
// is told about (with the file, the line and the record). Each case is one record of a small
// exchange file, read through the process pass by a reader that takes one field as a number.

#include "ReaderTestSupport.h"

#include <functional>

using namespace readertest;

namespace {

// A reader that reads field `field` of every record 850 as a number in both passes, the way
// the record's handler does, and keeps what it read in the process pass.
class NumberReader : public BaseParser {
public:
    using Read = std::function<EString(const ZefEntry&)>;
    NumberReader(const std::string& path, Read read) : BaseParser(EFileName(wide(path))), m_read(std::move(read)) {}

    std::vector<EString> values;

protected:
    bool analyse(ZefEntry& entry) override
    {
        if (entry.getRecordNumber() == 850)
            m_read(entry);
        return true;
    }
    bool process(ZefEntry& entry) override
    {
        if (entry.getRecordNumber() == 850)
            values.push_back(m_read(entry));
        return true;
    }

private:
    Read m_read;
};

enum class Told { Nothing, NoNumber, BeyondRange };

struct NumberCase {
    const char* what;
    const char* field; // the third field of a record 850, as it stands in the file
    NumberReader::Read read;
    const wchar_t* value; // what the handler got
    Told told;
};

EString asText(int v) { return EString::number(static_cast<long long>(v)); }

// The ways the handlers read a field of the layout.
const NumberReader::Read kInt = [](const ZefEntry& e) { return asText(e.getFieldInt(2)); };
const NumberReader::Read kDouble = [](const ZefEntry& e) { return EString().set(e.getFieldDouble(2)); };
// Into a target that holds 7 before: a field that holds no number leaves it.
const NumberReader::Read kIntTarget = [](const ZefEntry& e) {
    int v = 7;
    e.getFieldNumber(2, v);
    return asText(v);
};
const NumberReader::Read kShortTarget = [](const ZefEntry& e) {
    short v = 7;
    e.getFieldNumber(2, v);
    return asText(v);
};
const NumberReader::Read kUnsignedTarget = [](const ZefEntry& e) {
    unsigned v = 7;
    e.getFieldNumber(2, v);
    return EString().set(v);
};
const NumberReader::Read kFlagTarget = [](const ZefEntry& e) {
    bool v = false;
    e.getFieldNumber(2, v);
    return EString().set(v);
};

std::vector<NumberCase> numberCases()
{
    return {
        {"a plain number", "120", kInt, L"120", Told::Nothing},
        {"a negative number", "-40", kInt, L"-40", Told::Nothing},
        {"a sign and blanks around the number", " +12 ", kInt, L"12", Told::Nothing},
        {"an empty field is the format's padding", "", kInt, L"0", Told::Nothing},
        {"a field of blanks reads 0 silently", "   ", kInt, L"0", Told::Nothing},
        {"the largest int", "2147483647", kInt, L"2147483647", Told::Nothing},
        {"the smallest int", "-2147483648", kInt, L"-2147483648", Told::Nothing},
        {"digits and letters read the digits and are told", "12abc", kInt, L"12", Told::NoNumber},
        {"letters alone read 0 and are told", "abc", kInt, L"0", Told::NoNumber},
        {"a decimal number where an integer stands", "2.5", kInt, L"2", Told::NoNumber},
        {"a sign without digits", "-", kInt, L"0", Told::NoNumber},
        {"one beyond the int range", "2147483648", kInt, L"0", Told::BeyondRange},
        {"far beyond the int range", "3000000000", kInt, L"0", Told::BeyondRange},
        {"one below the int range", "-2147483649", kInt, L"0", Told::BeyondRange},
        {"beyond even 64 bits", "99999999999999999999", kInt, L"0", Told::BeyondRange},
        {"a decimal number", "0.75", kDouble, L"0.75", Told::Nothing},
        {"a decimal number without leading digits", ".5", kDouble, L"0.5", Told::Nothing},
        {"a decimal number with an exponent", "1.5e3", kDouble, L"1500", Told::Nothing},
        {"a blank inside a decimal number", "1 5", kDouble, L"1", Told::NoNumber},
        {"a unit after a decimal number", "2.5mm", kDouble, L"2.5", Told::NoNumber},
        {"a decimal number beyond any double", "1e999", kDouble, L"0", Told::BeyondRange},
        {"a target keeps its value for an empty field", "", kIntTarget, L"7", Told::Nothing},
        {"a target keeps its value for letters", "abc", kIntTarget, L"7", Told::NoNumber},
        {"a target keeps its value beyond the range", "3000000000", kIntTarget, L"7", Told::BeyondRange},
        {"a short target takes a short number", "-32768", kShortTarget, L"-32768", Told::Nothing},
        {"a short target beyond its range", "40000", kShortTarget, L"7", Told::BeyondRange},
        {"an unsigned target takes no negative number", "-1", kUnsignedTarget, L"7", Told::BeyondRange},
        {"a flag of a number", "1", kFlagTarget, L"1", Told::Nothing},
        {"a flag written as a word", "TRUE", kFlagTarget, L"1", Told::Nothing},
        {"a flag of another word", "yes", kFlagTarget, L"0", Told::NoNumber},
    };
}

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.what; }

class ReaderNumberFields : public ReaderTestBase, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ReaderNumberFields, ReadAndToldAsTheLayoutSays)
{
    const NumberCase& c = GetParam();
    // Line 3 holds the record; the field of the case is its third.
    const std::string field = c.field;
    NumberReader reader(writeFile("NUMBERS.ZEF", "4001 x\r\n\r\n850 400,800," + field + ",0,1,0\r\n"), c.read);
    ASSERT_TRUE(reader.analyseFile()) << showMessages();
    EXPECT_TRUE(messages().empty()) << "the analyse pass tells nothing\n" << showMessages();
    ASSERT_TRUE(reader.processFile(100)) << showMessages();
    ASSERT_EQ(reader.values.size(), 1u);
    EXPECT_EQ(reader.values[0], EString(c.value));
    const EString shown = EString::fromUtf8(field).trim();
    switch (c.told) {
    case Told::Nothing:
        EXPECT_TRUE(messages().empty()) << showMessages();
        break;
    case Told::NoNumber:
    case Told::BeyondRange: {
        const unsigned number = c.told == Told::NoNumber ? 1110 : 1111;
        const std::wstring text = numbered(number, L"000850", L"3", shown);
        std::wstring expected = atLine(L"NUMBERS", 3, text);
        expected.replace(expected.find(L"%4!s!"), 5, c.value);
        EXPECT_TRUE(hasMessage(expected)) << EString(expected).toUtf8() << "\n" << showMessages();
        EXPECT_EQ(messages().size(), 1u) << showMessages();
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderNumberFields, ::testing::ValuesIn(numberCases()),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

class ReaderNumberFieldsTold : public ReaderTestBase {};

// A field that two handlers read (the component and the page, say) is told once; another field
// of the same record, and the same field of the next record, are told on their own.
TEST_F(ReaderNumberFieldsTold, OncePerRecordAndField)
{
    NumberReader reader(writeFile("TWICE.ZEF", "4001 x\r\n850 1x,2y,3,4,5,6\r\n850 1x,2,3,4,5,6\r\n"),
                        [](const ZefEntry& e) {
                            int target = 0;
                            e.getFieldInt(0);
                            e.getFieldNumber(0, target);
                            e.getFieldDouble(0);
                            e.getFieldInt(1);
                            return EString();
                        });
    ASSERT_TRUE(reader.analyseFile());
    ASSERT_TRUE(reader.processFile(100));
    const std::vector<std::wstring> expected = {
        atLine(L"TWICE", 2, numbered(1110, L"000850", L"1", L"1x")),
        atLine(L"TWICE", 2, numbered(1110, L"000850", L"2", L"2y")),
        atLine(L"TWICE", 3, numbered(1110, L"000850", L"1", L"1x")),
    };
    ASSERT_EQ(messages().size(), expected.size()) << showMessages();
    for (size_t i = 0; i < expected.size(); ++i) {
        std::wstring want = expected[i];
        want.replace(want.find(L"%4!s!"), 5, i == 1 ? L"2" : L"1");
        EXPECT_EQ(messages()[i], want) << showMessages();
    }
}

// A record made by hand, outside any file, has no reader to tell: it reads as before.
TEST_F(ReaderNumberFieldsTold, NothingWithoutAReader)
{
    ZefEntry entry(nullptr, 0);
    entry.setNumbers(850, 850);
    entry.appendField(L"12abc");
    EXPECT_EQ(entry.getFieldInt(0), 12);
    EXPECT_TRUE(messages().empty()) << showMessages();
}

} // namespace
