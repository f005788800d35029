#pragma once
// ZefProcessState: what the module keeps in the process from one record of an import to the
// next and no import may take over from the one before it: the multi-part lists, the cable
// naming and the sensor/actor codes, the device-tag, name and page-name parsers, the default
// offset of connection-point texts, the interruption-point names to shorten, the box lists, the
// PLC text layouts, the placeholders of macro pages, the project the project messages go to,
// and the project's fluid flags, function-definition library and parameter sets, and the tally
// of the values the company's property mapping did not map (ZefUnmappedValues).
//
// Every import operation of the interface holds a Scope for its whole length: it puts that
// state back as it is when the library is loaded before the import begins and again when it
// ends. So an import gives in a host that has imported before what it gives alone, and what an
// import collected for itself is not kept in the process after it (a host calls again and
// again). Before it puts the state back at the end, it tells the values of the operation that
// the property mapping did not map, and how many more messages of each kind the operation told
// than the first (ZefMessageTally, which sums up only within the scope), so that they are told
// within the operation.
//
// Not part of it: the severity flags (the host reads them after the call), the old project
// parameters (the host reads and clears them through the interface), and the symbol mapping
// of the last project import with its standard contactor symbol file: later operations use
// them (a macro imported into that project, contactor definitions, the questions of the import
// utilities), and the project operation drops them when it begins.
class ZefProcessState {
public:
    // Puts the state back as it is when the library is loaded.
    static void reset();
    // Resets, and sums up the messages of one kind from here on.
    static void begin();
    // Tells the values of the operation that the property mapping did not map and the sums of the
    // messages of one kind, then resets.
    static void end();

    class Scope {
    public:
        Scope() { begin(); }
        ~Scope() { end(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};
