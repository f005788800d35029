/*
 * Opens a part of one step on the progress object; the destructor completes that step before it
 * closes the part.
 */
#include "HostProgressStep.h"

#include <corekit/EString.h>
#include <taskmeter/EProgress.h>

HostProgressStep::HostProgressStep(EProgress* progress, const std::string& title) : m_pProgress(progress)
{
    if (m_pProgress)
        m_pProgress->beginPart(100.0, EString::fromUtf8(title), 1);
}

HostProgressStep::~HostProgressStep()
{
    if (!m_pProgress)
        return;
    m_pProgress->step(1);
    m_pProgress->endPart();
}
