#pragma once
// ZefUnmappedValues: the values of an old file that reach the new project only through the
// company's property mapping (list V5TOQ7PROPID) and that the mapping gives no host property
// for: their old property is not mapped, or is mapped to a name the host does not know. Such a
// value is not converted. Every look-up of the map that is given a value of the old file tells
// it here; the tally counts them by old property and kind of object, keeps the first value and
// where it stood, and when the operation ends tells one text per old property and kind through
// the reader's channel (a plain message: it raises no severity, so it does not make the import
// answer false). Every import operation starts with an empty tally and tells it before it
// returns (ZefProcessState::Scope).

#include "frame/ZefMessageId.h"

#include <corekit/EString.h>

#include <functional>
#include <vector>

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

    // Counts a value of the old property that the map gives no host property for. An empty
    // value is no value and is not counted. The place is asked for only for the first value of
    // its old property and kind.
    static void add(int oldProperty, Kind kind, const EString& value, const std::function<EString()>& place);

    // Tells one text per old property and kind counted since the last start, in the order they
    // were first met, and starts again. Nothing is told when nothing was counted.
    static void tell();

    // Forgets what was counted.
    static void forget();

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

private:
    struct Tally {
        int oldProperty;
        Kind kind;
        long long count;
        EString firstValue;
        EString firstPlace;
    };
    static std::vector<Tally> s_tallies;
};
