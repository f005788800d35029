#pragma once
// ZefFinishSummary: what the finishing of one project did. The finishing passes and the page
// phases count into it where they do their work (ZefProject::getFinishSummary); once the last
// pass has run the project hands the counts to the host, which shows them after an import.

#include <corekit/EString.h>

#include <utility>
#include <vector>

class ZefFinishSummary {
public:
    int namesChanged = 0;         // placement names the page finishing evaluated anew
    int cablesCompleted = 0;      // cables that took the wires of a catalogue cable or of their wire count
    int templatesWritten = 0;     // function templates the finishing copied onto articles
    int reportPagesConverted = 0; // report pages that kept their form's graphics, cable pages made cable layouts
    int cableDataCopied = 0;      // cable functions that took the data of a cable page of their name
    int connectionsPaired = 0;    // connection functions that took their placed counterpart's designation
    int compositionsWritten = 0;  // cables given a composition text

    // The counts by name, in the order above (the names the host reads them by).
    std::vector<std::pair<EString, EString>> getValues() const;
    // Hands the counts to the host as the summary of the import (EImportSummary): text 1045
    // with the first four counts filled in, and every count by name.
    void report() const;
};
