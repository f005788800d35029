#include "frame/ZefProtectiveEarth.h"

namespace {
// The private-use character the old generation wrote for the protective-earth sign.
constexpr wchar_t s_cPeSign = 0xE001;
} // namespace

bool ZefProtectiveEarth::isNamedIn(const EString& text)
{
    return text.contains(L"PE") || text.findFirst(s_cPeSign) >= 0;
}

void ZefProtectiveEarth::spellOutFileMarks(EString& line) { line.replaceSubstr(EString(s_cFileMark), L"PE"); }
