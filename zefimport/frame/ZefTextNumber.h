#pragma once
// ZefTextNumber<N>: the number of a text of the module's table of texts
// (platform/resources/ZefImport.json) that holds N values ("%1!s!".."%N!s!", or one "%s" or
// "%1"). frame/ZefMessageId.h names every text by one; the functions that raise or fill a text
// take it with exactly N values, so that a bare number, or a count of values the text does not
// hold, does not compile. A name of ZefMessageId.h is a ZefToldText, which also says how the text is
// told. Only ZefMessageId.h, and ZefMessageId::oldExporterProblem for the
// number an old file gives, make one from a number.

template <int N> struct ZefTextNumber {
    static_assert(N >= 0 && N <= 9, "a text holds up to nine values");
    static constexpr int values = N;

    constexpr explicit ZefTextNumber(unsigned textNumber) : number(textNumber) {}

    unsigned number;
};

// How a text is told when it is told on its own, which frame/ZefMessageId.h gives each text once:
// the severity the host receives, whether the import's flag of the severity is set, which
// channel's silence holds it back and the name the host shows it under (ZefMessages).
enum class ZefTold {
    Part,          // only filled into another text or shown by another channel; never told alone
    Note,          // the reader's channel: severity 1, no flag, silent with the reader
    FileNote,      // a note of the reader about a whole file: told also while the reader is silent
    Message,       // the error manager's: severity 1, its flag set, silent with the error manager
    Warning,       // ... severity 2
    Error,         // ... severity 4
    FatalError,    // ... severity 5
    FileError,     // an error about a whole file: told and flagged also while silent
    ErrorNoFlag,   // severity 4 under the module's name, told also while silent, no flag set
    MessageNoFlag, // severity 1 under the module's name, told also while silent, no flag set
};

// The name of a text together with how it is told: the one way a message enters (ZefMessages::tell)
// takes only this, so that the kind of a message is the kind of its text, never one given beside it.
template <int N, ZefTold T> struct ZefToldText : ZefTextNumber<N> {
    static constexpr ZefTold told = T;

    constexpr explicit ZefToldText(unsigned textNumber) : ZefTextNumber<N>(textNumber) {}
};

// The name of a note of the reader's channel.
template <int N> using ZefNoteText = ZefToldText<N, ZefTold::Note>;

template <int N> constexpr bool operator==(ZefTextNumber<N> a, ZefTextNumber<N> b) { return a.number == b.number; }
template <int N> constexpr bool operator!=(ZefTextNumber<N> a, ZefTextNumber<N> b) { return a.number != b.number; }

// An entry of the module's group of a project's message list: its number in the group and the
// text it shows, whose one value the entry's argument fills.
struct ZefProjectEntry {
    int number;
    ZefTextNumber<1> text;
};
