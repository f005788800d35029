#include "project/ZefProjectRecordTable.h"

namespace {

using K = ZefProjectRecordKind;
using What = ZefNotConverted::What;

// A header value is written into the mapped project property of its record when the project
// header is imported (at the first page); a value the company's property mapping names no
// property for is named by that mapping's summary of values not converted, so it is taken either
// way.
constexpr const char* kMapped = "a mapped project property";
constexpr const char* kMappedTime = "a mapped project property, written whenever it maps";
constexpr const char* kOwnRecord = "the old program's own record of the project, of which nothing is read";
constexpr const char* kAnalysed =
    "read by the analyse pass: its table (ZefAnalysedRecordTable) says what becomes of it";
// A project's own definitions complete the objects that name them: a definition no object names
// gives nothing to the new project, which keeps no catalogue of its own, and is named when the
// project is finished (ZefOwnDefinitions), each record with its line and fields.
constexpr const char* kCableCatalogue =
    "the project's own cable definitions: a cable of the definition's type takes its wires and cross-sections from "
    "it (when it is imported and when the cables are completed); one that no cable names is named when the project "
    "is finished";
constexpr const char* kPlugCatalogue =
    "the project's own plug definitions: a plug of the definition's type takes its pins from it; one that no plug "
    "names is named when the project is finished";
constexpr const char* kContactorCatalogue =
    "the project's own contactor definitions: a project article of the definition's part number takes its function "
    "templates from it; one that no article names is named when the project is finished";

constexpr const char* kTextForTags =
    "a text for the device tags of the records 997044 or 997046 that follow it, which hand it on; named when none "
    "follows";

// Each header value is one value of the project: a later record of the same number replaces an
// earlier one (named as replaced when it differs). A text is the rest of its line as written.
constexpr ZefReaderRow s_aRows[] = {
    written(15).as(K::LanguageText).languageText().toEnd().oneValue().note(kMapped),
    written(17).as(K::LanguageText).languageText().toEnd().oneValue().note(kMapped),
    written(19, 20).as(K::LanguageText).languageText().toEnd().oneValue().note(kMapped),
    written(22, 23).as(K::LanguageText).languageText().toEnd().oneValue().note(kMapped),
    written(16).as(K::Text).toEnd().oneValue().note(kMapped),
    written(18).as(K::Text).toEnd().oneValue().note(kMapped),
    written(21).as(K::Text).toEnd().oneValue().note(kMapped),
    written(24, 27).as(K::Text).toEnd().oneValue().note(kMapped),
    written(30).as(K::Text).toEnd().oneValue().note(kMapped),
    written(968).as(K::Text).toEnd().oneValue().note(kMapped),
    written(31).as(K::Time).naming(What::Value).oneValue().note(kMappedTime),
    written(33).as(K::Time).naming(What::Value).oneValue().note(kMappedTime),
    written(34001).as(K::Time).naming(What::Value).oneValue().note(kMappedTime),
    written(962).as(K::Time).naming(What::Value).oneValue().note(kMappedTime),
    written(997020)
        .as(K::Time)
        .naming(What::Value)
        .oneValue()
        .note("a mapped project property, written when it is a valid time (one that is none is named)"),
    written(951).as(K::LanguageTextIfTool).languageText().toEnd().oneValue().note(kMapped),
    written(953).as(K::LanguageTextIfTool).languageText().toEnd().oneValue().note(kMapped),
    written(952).as(K::TextIfField).toEnd().oneValue().note(kMapped),
    written(955008, 955010).as(K::TextIfField).toEnd().oneValue().note(kMapped),
    written(954001, 954007)
        .as(K::LanguageArray)
        .languageText()
        .toEnd()
        .oneValue()
        .note("one mapped project property, index 1 to 7"),
    written(28001, 28014).as(K::HeaderBlock1).toEnd().oneValue().note(kMapped),
    written(29001, 29014).as(K::HeaderBlock2).toEnd().oneValue().note(kMapped),
    written(959)
        .as(K::State)
        .naming(What::Value)
        .oneValue()
        .note("the project's state: a mapped project property, and whether connections are updated (a macro "
              "project's are not); it decides that also where it does not map"),
    written(960)
        .as(K::Plant)
        .naming(What::Plant)
        .toEnd()
        .oneValue()
        .note("the project's plant: the names of pages and devices that name none take it, where the new project's "
              "structure has a plant level; otherwise it is named"),
    written(961)
        .as(K::Location)
        .naming(What::Location)
        .toEnd()
        .oneValue()
        .note("the project's location: the names of pages and devices that name none take it, where the new "
              "project's structure has a location level; otherwise it is named"),
    silent(997008, kCableCatalogue).as(K::CableDefinition),
    silent(997040, kCableCatalogue).as(K::CableDefinition),
    silent(997009, kCableCatalogue).as(K::CableDetail),
    silent(997025, kCableCatalogue).as(K::CableDetail),
    silent(997015, kPlugCatalogue).as(K::PlugDefinition),
    silent(997016, kPlugCatalogue).as(K::PlugDetail),
    silent(997036, kContactorCatalogue).as(K::ContactorDefinition),
    silent(997037, kContactorCatalogue).as(K::ContactorDetail),
    written(997043).as(K::CurrentTagText).naming(What::DeviceTagTexts).note(kTextForTags),
    written(997045).as(K::CurrentTagText).naming(What::DeviceTagTexts).note(kTextForTags),
    written(997044)
        .as(K::TagText1)
        .naming(What::DeviceTag)
        .note("a device tag whose main function takes the text before it as its text (property 20033) when the "
              "project is finished; named when no main function has the tag, or when a later record gives the same "
              "main function another text"),
    written(997046)
        .as(K::TagText2)
        .naming(What::DeviceTag)
        .note("as 997044, of the second list, written after the first (a trailing ':' of the tag is left out)"),
    silent(997999, "a problem the old exporter reports, told as an error with the file it names").as(K::ExporterMessage),
    silent(950, kAnalysed).as(K::Analysed),
    silent(956, 958, kAnalysed).as(K::Analysed),
    silent(963, kAnalysed).as(K::Analysed),
    silent(964, kOwnRecord).as(K::Ignored),
    silent(966, kAnalysed).as(K::Analysed),
    silent(970, kAnalysed).as(K::Analysed),
    silent(32001, 32002, kOwnRecord).as(K::Ignored),
    silent(967001, 967004, kOwnRecord).as(K::Ignored),
    silent(997006, 997007, kOwnRecord).as(K::Ignored),
    silent(997011, 997014, kOwnRecord).as(K::Ignored),
    silent(997022, kOwnRecord).as(K::Ignored),
    silent(997026, 997029, kOwnRecord).as(K::Ignored),
    silent(997034, 997035, kAnalysed).as(K::Analysed),
};

} // namespace

const ZefReaderTable g_zefProjectRecordTable("ZefProject", s_aRows);
