#pragma once
// The texts that name what an import read from an old file and does not convert: a text, a name
// or a list of names that a record holds and that no step writes into the new project or
// library, and the connection-point names of record 851 that a device does not get. They go out
// as the reader's own messages (severity 1, no severity flag, so an import that names them
// still answers true), each with the old file and the line of its record in front.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <corekit/EString.h>

class ZefEntry;

namespace ZefNotConverted {

// The number of a text of one value that names what a record holds; What takes its values so,
// so that each is such a text (textOf).
constexpr unsigned holds(ZefTextNumber<1> text) { return text.number; }

// What a record holds, as the texts name it: "the real function text 'T'", "the text 'T'", "the
// names 'A,B'", and the descriptive texts of records 11 to 15 of a placed old symbol ("the
// electrical characteristics 'T'" ...).
enum class What : unsigned {
    RealFunctionText = holds(ZefMessageId::HoldsRealFunctionText),
    Text = holds(ZefMessageId::HoldsText),
    Names = holds(ZefMessageId::HoldsNames),
    ElectricalCharacteristics = holds(ZefMessageId::HoldsElectricalCharacteristics), // record 11
    AdditionalText = holds(ZefMessageId::HoldsAdditionalText),                       // record 12
    FunctionText = holds(ZefMessageId::HoldsFunctionText),                           // record 13
    EngravingText = holds(ZefMessageId::HoldsEngravingText),                         // record 14
    MountingLocation = holds(ZefMessageId::HoldsMountingLocation),                   // record 15
    Value = holds(ZefMessageId::HoldsValue),
    Field = holds(ZefMessageId::HoldsField), // a field of a record that no step reads: "field 5 'X'"
    Article = holds(ZefMessageId::HoldsArticle),
    DeviceTag = holds(ZefMessageId::HoldsDeviceTag),
    PlcText = holds(ZefMessageId::HoldsPlcText),
    CardText = holds(ZefMessageId::HoldsCardText),
    Description = holds(ZefMessageId::HoldsDescription),
    PlcAddress = holds(ZefMessageId::HoldsPlcAddress),
    Plant = holds(ZefMessageId::HoldsPlant),
    Location = holds(ZefMessageId::HoldsLocation),
    HeaderText = holds(ZefMessageId::HoldsHeaderText),
    PlugType = holds(ZefMessageId::HoldsPlugType),
    ParameterValue = holds(ZefMessageId::HoldsParameterValue),
    CableDefinition = holds(ZefMessageId::HoldsCableDefinition),
    PlugDefinition = holds(ZefMessageId::HoldsPlugDefinition),
    DeviceTagTexts = holds(ZefMessageId::HoldsDeviceTagTexts),
    PageName = holds(ZefMessageId::HoldsPageName),
    LinkTarget = holds(ZefMessageId::HoldsLinkTarget),
    Comment = holds(ZefMessageId::HoldsComment),
    Form = holds(ZefMessageId::HoldsForm),
    // The records of a cable or a connection definition line.
    CrossSection = holds(ZefMessageId::HoldsCrossSection),
    SecondValue = holds(ZefMessageId::HoldsSecondValue),
    Colour = holds(ZefMessageId::HoldsColour),
    ConnectionText = holds(ZefMessageId::HoldsConnectionText),
    CableText = holds(ZefMessageId::HoldsCableText),
    CableType = holds(ZefMessageId::HoldsCableType),
    WireCount = holds(ZefMessageId::HoldsWireCount),
};

// The text of one value that names what the record holds.
constexpr ZefTextNumber<1> textOf(What what) { return ZefTextNumber<1>(static_cast<unsigned>(what)); }

// "Record R holds WHAT of PLACE; the new project has no place for it, so it is not converted."
EString inProject(int iRecord, What what, const EString& text, const EString& place);
// "Record R holds WHAT; the new symbol library has no place for it, so it is not converted."
EString inSymbolLibrary(int iRecord, What what, const EString& text);
// The place of a component in such a text: "the component at PLACE" (PLACE as
// ZefBaseComponent::describePlace gives it).
EString componentAt(const EString& place);

// The fields of the record as its line gives them, joined by commas.
EString fieldsAsRead(const ZefEntry& entry);

// Tells the note as the reader tells one of its own: "FILE line N: TEXT" through the reader's
// channel (silent while the reader's analyse pass runs); the text alone when the file or the line
// is not known. The same text with the same values at many lines is one kind (ZefMessageTally).
template <int N, class... Values>
void tellAtLine(const EString& file, int iLine, ZefToldText<N, ZefTold::Note> text, const Values&... values)
{
    ZefMessages::tell(ZefMessages::At::atLine(ZefMessageTally::Where::atLine(file, iLine)).alike(values...), text,
                      values...);
}

} // namespace ZefNotConverted
