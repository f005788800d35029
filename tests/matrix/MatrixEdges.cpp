/*
 * Re-imports a marked record once for each edge value of its number fields, changing one field at
 * a time, and hands the judged findings to a sink or a report. Only a field whose number already
 * arrived in the outcome `unusual` is tried.
 */
#include "MatrixEdges.h"

#include <algorithm>
#include <set>

namespace matrix {

void judgeEdges(const Record& record, const CaseInput& input, const Outcome& unusual, const Outcome& baseline,
                const ImportMarked& import, const CaseSink& tell)
{
    const std::vector<std::string> kinds = fieldKinds(record.fields);
    std::set<int> fields;
    for (const Lands& lands : record.lands) {
        const std::string& kind = kinds.at(static_cast<std::size_t>(lands.field));
        // The insert stands before the arrival check, so a field with two destinations is tried
        // once at most, with the first row's `largest` and `noValue`; the second row is skipped
        // even if the first did not arrive.
        if ((kind != "n" && kind != "r") || !fields.insert(lands.field).second ||
            !arrivedWhereItLands(input, lands.field, unusual))
            continue;
        for (const std::string& edge : edgesOf(kind, lands.largest)) {
            if (std::count(lands.noValue.begin(), lands.noValue.end(), edge))
                continue;
            const MarkedRecord edged = withValue(*input.record, record.number, lands.field, edge);
            std::string file;
            // A copy, so the caller's input keeps its record and line; `import` gets `at.line` to
            // fill and so runs before `judge` reads it.
            CaseInput at = input;
            at.record = &edged;
            at.onlyField = lands.field;
            const Outcome outcome = import(edged, &file, &at.line);
            tell(record, edged, judge(at, outcome, baseline), file, "edge " + edge);
        }
    }
}

void judgeEdges(const Record& record, const CaseInput& input, const Outcome& unusual, const Outcome& baseline,
                const ImportMarked& import, Report& report)
{
    // Capturing the report by reference holds because the sink is called only during this call.
    judgeEdges(record, input, unusual, baseline, import,
               [&report](const Record& edgedRecord, const MarkedRecord& edged, const std::vector<Finding>& findings,
                         const std::string& file,
                         const std::string& kase) { report.add(edgedRecord, edged, findings, file, kase); });
}

} // namespace matrix
