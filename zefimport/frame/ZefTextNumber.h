#pragma once
// ZefTextNumber<N>: the number of a text of the module's table of texts
// (platform/resources/ZefImport.json) that holds N values ("%1!s!".."%N!s!", or one "%s" or
// "%1"). frame/ZefMessageId.h names every text by one; the functions that raise or fill a text
// take it with exactly N values, so that a bare number, or a count of values the text does not
// hold, does not compile. Only ZefMessageId.h, and ZefMessageId::oldExporterProblem for the
// number an old file gives, make one from a number.

template <int N> struct ZefTextNumber {
    static_assert(N >= 0 && N <= 9, "a text holds up to nine values");
    static constexpr int values = N;

    constexpr explicit ZefTextNumber(unsigned textNumber) : number(textNumber) {}

    unsigned number;
};

template <int N> constexpr bool operator==(ZefTextNumber<N> a, ZefTextNumber<N> b) { return a.number == b.number; }
template <int N> constexpr bool operator!=(ZefTextNumber<N> a, ZefTextNumber<N> b) { return a.number != b.number; }

// An entry of the module's group of a project's message list: its number in the group and the
// text it shows, whose one value the entry's argument fills.
struct ZefProjectEntry {
    int number;
    ZefTextNumber<1> text;
};
