// How an old text names protective earth: plug pins of the plug catalogue and the potential
// texts and visible tags of device end terminals ask the same rule.

#include "frame/ZefProtectiveEarth.h"

#include <gtest/gtest.h>

namespace {

TEST(ProtectiveEarth, TextsThatNameIt)
{
    const wchar_t sign[] = {0xE001, 0};
    const wchar_t signInside[] = {L'X', 0xE001, L'1', 0};
    struct Case {
        const wchar_t* text;
        bool earth;
    };
    const Case cases[] = {
        {L"PE", true},      {L"PE1PE", true}, // a plug pin whose catalogue bytes 207 became "PE"
        {L"-X1:PE", true},                    // anywhere in the text
        {L"PEN", true},     {sign, true},     // the old protective-earth sign
        {signInside, true}, {L"Pe", false},   // upper case only
        {L"pe", false},     {L"P E", false},  {L"L1", false},
        {L"N", false},      {L"", false},     {L"\u00CF", false}, // the catalogue byte itself, not converted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        EXPECT_EQ(ZefProtectiveEarth::isNamedIn(c.text), c.earth);
    }
}

// A line of an exchange or catalogue file writes "PE" as the byte 207; each such byte becomes
// the two letters, and nothing else changes.
TEST(ProtectiveEarth, FileBytesSpelledOut)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* spelled;
    };
    const Case cases[] = {
        {L"\u00CF", L"PE"}, {L"X1:\u00CF", L"X1:PE"}, {L"\u00CF1\u00CF\u00CF", L"PE1PEPE"},
        {L"PE", L"PE"},     {L"\u00EF", L"\u00EF"}, // the lower-case letter is another byte
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.line).toUtf8());
        EString line = c.line;
        ZefProtectiveEarth::spellOutFileMarks(line);
        EXPECT_EQ(line, EString(c.spelled));
    }
}

} // namespace
