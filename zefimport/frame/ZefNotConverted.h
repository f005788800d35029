#pragma once
// The texts that name what an import read from an old file and does not convert: a text, a name
// or a list of names that a record holds and that no step writes into the new project or
// library, and the connection-point names of record 851 that a device does not get. They go out
// as the reader's own messages (severity 1, no severity flag, so an import that names them
// still answers true), each with the old file and the line of its record in front.

#include "frame/ZefMessageId.h"

#include <corekit/EString.h>

class ZefEntry;

namespace ZefNotConverted {

// What a record holds, as the texts name it: "the real function text 'T'", "the text 'T'", "the
// names 'A,B'", and the descriptive texts of records 11 to 15 of a placed old symbol ("the
// electrical characteristics 'T'" ...).
enum class What : unsigned {
    RealFunctionText = ZefMessageId::HoldsRealFunctionText,
    Text = ZefMessageId::HoldsText,
    Names = ZefMessageId::HoldsNames,
    ElectricalCharacteristics = ZefMessageId::HoldsElectricalCharacteristics, // record 11
    AdditionalText = ZefMessageId::HoldsAdditionalText,                       // record 12
    FunctionText = ZefMessageId::HoldsFunctionText,                           // record 13
    EngravingText = ZefMessageId::HoldsEngravingText,                         // record 14
    MountingLocation = ZefMessageId::HoldsMountingLocation,                   // record 15
    Value = ZefMessageId::HoldsValue,
    Field = ZefMessageId::HoldsField, // a field of a record that no step reads: "field 5 'X'"
    Article = ZefMessageId::HoldsArticle,
    DeviceTag = ZefMessageId::HoldsDeviceTag,
    PlcText = ZefMessageId::HoldsPlcText,
    CardText = ZefMessageId::HoldsCardText,
    Description = ZefMessageId::HoldsDescription,
    PlcAddress = ZefMessageId::HoldsPlcAddress,
    Plant = ZefMessageId::HoldsPlant,
    Location = ZefMessageId::HoldsLocation,
    HeaderText = ZefMessageId::HoldsHeaderText,
    PlugType = ZefMessageId::HoldsPlugType,
    ParameterValue = ZefMessageId::HoldsParameterValue,
    CableDefinition = ZefMessageId::HoldsCableDefinition,
    PlugDefinition = ZefMessageId::HoldsPlugDefinition,
    DeviceTagTexts = ZefMessageId::HoldsDeviceTagTexts,
    PageName = ZefMessageId::HoldsPageName,
    LinkTarget = ZefMessageId::HoldsLinkTarget,
    Comment = ZefMessageId::HoldsComment,
    Form = ZefMessageId::HoldsForm,
    // The records of a cable or a connection definition line.
    CrossSection = ZefMessageId::HoldsCrossSection,
    SecondValue = ZefMessageId::HoldsSecondValue,
    Colour = ZefMessageId::HoldsColour,
    ConnectionText = ZefMessageId::HoldsConnectionText,
    CableText = ZefMessageId::HoldsCableText,
    CableType = ZefMessageId::HoldsCableType,
    WireCount = ZefMessageId::HoldsWireCount,
};

// "Record R holds WHAT of PLACE; the new project has no place for it, so it is not converted."
EString inProject(int iRecord, What what, const EString& text, const EString& place);
// "Record R holds WHAT; the new symbol library has no place for it, so it is not converted."
EString inSymbolLibrary(int iRecord, What what, const EString& text);
// The place of a component in such a text: "the component at PLACE" (PLACE as
// ZefBaseComponent::describePlace gives it).
EString componentAt(const EString& place);

// The fields of the record as its line gives them, joined by commas.
EString fieldsAsRead(const ZefEntry& entry);

// Shows the text as the reader shows a message of its own: "FILE line N: TEXT" through the
// reader's channel (silent while the reader's analyse pass runs); the text alone when the file
// or the line is not known.
void outputAtLine(const EString& file, int iLine, const EString& text);

} // namespace ZefNotConverted
