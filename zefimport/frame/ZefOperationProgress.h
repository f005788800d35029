#pragma once
// ZefOperationProgress: the progress of one operation of the import interface. Every part it
// begins takes the operation's share of the caller's progress, 100 / divisor (a divisor of 0 or
// less counts as 1), and is titled by a numbered text of module "ZefImport" whose "%1!s!" is the
// name the operation shows (the file name of the request, or the whole display name for forms).
// Without a progress object (null) it begins and ends nothing.

#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>

class EProgress;

class ZefOperationProgress {
public:
    ZefOperationProgress(EProgress* progress, int shareDivisor, const EString& shownName);
    // Ends the part that is still open, so that an operation left early leaves none behind.
    ~ZefOperationProgress();
    ZefOperationProgress(const ZefOperationProgress&) = delete;
    ZefOperationProgress& operator=(const ZefOperationProgress&) = delete;

    // The title with its one value, the name.
    static EString title(ZefTextNumber<1> text, const EString& shownName);
    EString getTitle(ZefTextNumber<1> text) const { return title(text, m_sShownName); }

    EProgress* getProgress() const { return m_pProgress; }
    double getShare() const { return m_dShare; }

    // Begins a part titled by the numbered text that needs the given steps; a part this object
    // began before and did not end is ended first.
    void beginPart(ZefTextNumber<1> title, int neededSteps = 100);
    void step(int steps = 1);
    // Ends the part this object began, when one is open.
    void endPart();

private:
    EProgress* m_pProgress;
    double m_dShare;
    EString m_sShownName;
    bool m_bPartOpen = false;
};
