#pragma once
// What an operation did, handed to the host to show the user when it ends: a text and counts
// by name (the finishing of a project import hands over how many names changed, cables were
// completed, …). The host keeps the last summary until it is cleared, and records each one in
// the host log (kind Summary: the text, the module as module and the counts as params).

#include <corekit/EString.h>

#include <optional>
#include <utility>
#include <vector>

class EImportSummary {
public:
    using Values = std::vector<std::pair<EString, EString>>;

    struct Summary {
        EString module; // the module that handed it over
        EString text;   // the summary for the user
        Values values;  // the counts by name, in the order given
    };

    // Hands a summary to the host; it replaces the one before.
    static void report(const EString& module, const EString& text, const Values& values);
    // The last summary handed over since the last clear; none when there was none.
    static const std::optional<Summary>& last();
    // The value of a count of the last summary; "" when there is none of that name.
    static EString value(const EString& name);
    static void clear();
};
