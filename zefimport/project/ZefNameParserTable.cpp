/*
 * Builds one table row per global name parser, with the parser object itself as a template
 * argument, so that its functions become plain pointers that need no state.
 */
#include "project/ZefNameParserTable.h"

#include "devices/ZefCableNameParser.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefIPNameParser.h"
#include "devices/ZefLocationBoxNameParser.h"
#include "devices/ZefTerminalNameParser.h"
#include "project/ZefPageNameParser.h"

namespace {

// Assigns a fresh parser over the old one; the object keeps its address, so the row's parser
// pointer stays valid.
template <class Parser, Parser& parser> void rebuild() { parser = Parser(); }

template <class Parser, Parser& parser> void takeProjectPlantAndLocation(EString& plant, EString& location)
{
    parser.setProjectPlantAndLocation(plant, location);
}

// The row of a parser; a parser that takes no plant and location has no hand-over.
template <class Parser, Parser& parser, bool takesProjectPlantAndLocation>
constexpr ZefNameParserRow row(const wchar_t* name, ZefStructureList nameFormat, bool plantAndLocationLevels)
{
    ZefNameParserRow result{name, &parser, &rebuild<Parser, parser>, nameFormat, plantAndLocationLevels, nullptr};
    // For a parser without the hand-over the branch is discarded at compile time, so its class
    // needs no setProjectPlantAndLocation.
    if constexpr (takesProjectPlantAndLocation)
        result.takeProjectPlantAndLocation = &takeProjectPlantAndLocation<Parser, parser>;
    return result;
}

// The object's name becomes a wide literal, such as L"s_cableNameParser", and the last macro
// argument moves into the template arguments.
#define ZEF_NAME_PARSER_ROW(Class, object, nameFormat, plantAndLocationLevels, takesProjectPlantAndLocation)           \
    row<Class, object, takesProjectPlantAndLocation>(L## #object, ZefStructureList::nameFormat, plantAndLocationLevels),

} // namespace

// The page-name parser is written out because ZEF_DEVICE_NAME_PARSERS does not list it.
const ZefNameParserRow g_zefNameParserTable[] = {
    row<ZefPageNameParser, s_pageNameParser, true>(L"s_pageNameParser", ZefStructureList::PageNameFormat, true),
    ZEF_DEVICE_NAME_PARSERS(ZEF_NAME_PARSER_ROW)};

const std::size_t g_zefNameParserTableSize = sizeof(g_zefNameParserTable) / sizeof(g_zefNameParserTable[0]);
