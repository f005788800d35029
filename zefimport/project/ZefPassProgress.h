#pragma once
// ZefPassProgress: the progress of one finishing pass worker: a progress object of its own
// with one part (share 100, the given title and needed steps), ended when the worker returns.

#include <taskmeter/EProgress.h>

class ZefPassProgress {
public:
    ZefPassProgress(const EString& partTitle, int neededSteps, double share = 100.0) : m_progress(EString())
    {
        m_progress.beginPart(share, partTitle, neededSteps);
    }
    ~ZefPassProgress() { m_progress.endPart(); }
    ZefPassProgress(const ZefPassProgress&) = delete;
    ZefPassProgress& operator=(const ZefPassProgress&) = delete;

    void step() { m_progress.step(1); }
    // Ends the running part and begins the next one.
    void nextPart(double share, const EString& title)
    {
        m_progress.endPart();
        m_progress.beginPart(share, title);
    }

private:
    EProgress m_progress;
};
