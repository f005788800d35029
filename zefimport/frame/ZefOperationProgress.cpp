/*
 * Keeps at most one part open on the caller's progress object, tracked by a flag that beginPart
 * sets and endPart clears. The destructor relies on that flag to close a part left open.
 */
#include "frame/ZefOperationProgress.h"

#include "frame/ZefErrorManager.h"

#include <taskmeter/EProgress.h>

// The divisor is checked before dividing: 4 gives a share of 25, while 0 or -3 gives 100.
ZefOperationProgress::ZefOperationProgress(EProgress* progress, int shareDivisor, const EString& shownName)
    : m_pProgress(progress), m_dShare(100.0 / (shareDivisor > 0 ? shareDivisor : 1)), m_sShownName(shownName)
{}

ZefOperationProgress::~ZefOperationProgress() { endPart(); }

EString ZefOperationProgress::title(ZefTextNumber<1> text, const EString& shownName)
{
    return ZefErrorManager::text(text, shownName);
}

void ZefOperationProgress::beginPart(ZefTextNumber<1> title, int neededSteps)
{
    if (!m_pProgress)
        return;
    endPart();
    m_pProgress->beginPart(m_dShare, getTitle(title), neededSteps);
    m_bPartOpen = true;
}

void ZefOperationProgress::step(int steps)
{
    if (m_pProgress)
        m_pProgress->step(steps);
}

void ZefOperationProgress::endPart()
{
    if (m_pProgress && m_bPartOpen)
        m_pProgress->endPart();
    m_bPartOpen = false;
}
