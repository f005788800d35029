#pragma once
// ZefUnmappedValues: the values of an old file that reach the new project only through the
// company's property mapping (list V5TOQ7PROPID) and that the mapping gives no host property
// for: their old property is not mapped, or is mapped to a name the host does not know. Such a
// value is not converted. Every look-up of the map that is given a value of the old file tells
// it here, and it is named through the reader's channel (a plain message: it raises no severity,
// so it does not make the import answer false) as one kind per old property and kind of object
// (ZefMessageTally): the first value in full, each later one in the host's trace with its place,
// and one message of how many more there were when the operation ends.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessageTally.h"

#include <corekit/EString.h>

class EMultiLangString;
class ETime;

// The number of a text without values that names a kind of object (ZefUnmappedValues::Kind).
constexpr unsigned kindTextNumber(ZefTextNumber<0> text) { return text.number; }

class ZefUnmappedValues {
public:
    // The kinds of object whose values go through the map; each is the number of the text that
    // names it (a text without values, by kindTextNumber).
    enum class Kind : unsigned {
        ProjectHeader = kindTextNumber(ZefMessageId::UnmappedKindProjectHeader),
        Page = kindTextNumber(ZefMessageId::UnmappedKindPage),
        PlacedSymbol = kindTextNumber(ZefMessageId::UnmappedKindPlacedSymbol),
        Terminal = kindTextNumber(ZefMessageId::UnmappedKindTerminal),
        Box = kindTextNumber(ZefMessageId::UnmappedKindBox),
        DeviceEndTerminal = kindTextNumber(ZefMessageId::UnmappedKindDeviceEndTerminal),
        Symbol = kindTextNumber(ZefMessageId::UnmappedKindSymbol),
        Macro = kindTextNumber(ZefMessageId::UnmappedKindMacro),
    };

    // Names a value of the old property that the map gives no host property for, with where it
    // stood: PLACE in words ("DEMO line 24, page 1/A1/L1"), WHERE as the sum of its kind counts
    // it. An empty value is no value and is not named.
    static void add(int oldProperty, Kind kind, const EString& value, const EString& place,
                    const ZefMessageTally::Where& where);

    // The name of a kind ("terminal or pin").
    static EString nameOf(Kind kind);
    // A place that names its object by kind: "DEMOSYM line 9, symbol 5 K" from the old file and
    // line ("DEMOSYM line 9", ZefEntry::placeOf), the kind and what names the object of the kind.
    static EString placeOfNamed(const EString& fileAndLine, Kind kind, const EString& name);

    // A value as the text the message shows: the texts of its languages, one after the other
    // ("Motorzuleitung / Motor feed"); a time as year-month-day hours:minutes:seconds (empty
    // when it is not valid). A line feed shows as a blank, so that the message stays one line.
    static EString textOf(const EString& value);
    static EString textOf(const EMultiLangString& value);
    static EString textOf(const ETime& value);
};
