#include "frame/ZefOperationProgress.h"

#include <taskmeter/EProgress.h>

ZefOperationProgress::ZefOperationProgress(EProgress* progress, int shareDivisor, const EString& shownName)
    : m_pProgress(progress), m_dShare(100.0 / (shareDivisor > 0 ? shareDivisor : 1)), m_sShownName(shownName)
{}

ZefOperationProgress::~ZefOperationProgress() { endPart(); }

EString ZefOperationProgress::title(unsigned number, const EString& shownName)
{
    EString text = EString::loadResString(number, L"ZefImport");
    text.replaceSubstr(L"%1!s!", shownName, true, false);
    return text;
}

void ZefOperationProgress::beginPart(unsigned titleNumber, int neededSteps)
{
    if (!m_pProgress)
        return;
    endPart();
    m_pProgress->beginPart(m_dShare, getTitle(titleNumber), neededSteps);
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
