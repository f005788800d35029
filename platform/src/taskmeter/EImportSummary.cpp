/*
 * Holds the latest summary in one process-wide slot, replaced by each report, and passes every
 * report on to the host log too.
 */
#include <taskmeter/EImportSummary.h>

#include <corekit/EHostLog.h>

namespace {
std::optional<EImportSummary::Summary>& stored()
{
    static std::optional<EImportSummary::Summary> s;
    return s;
}
} // namespace

void EImportSummary::report(const EString& module, const EString& text, const Values& values)
{
    stored() = Summary{module, text, values};
    EHostLog::addTrace(EHostLogEntry::Kind::Summary, text, module, EString(), 0, values);
}

// The reference is to the slot itself, so a later report or clear changes what it shows.
const std::optional<EImportSummary::Summary>& EImportSummary::last() { return stored(); }

EString EImportSummary::value(const EString& name)
{
    if (stored())
        for (const auto& [key, value] : stored()->values)
            if (key == name)
                return value;
    return EString();
}

void EImportSummary::clear() { stored().reset(); }
