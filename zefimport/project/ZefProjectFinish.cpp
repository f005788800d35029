// The driver of the finishing passes: the rows of ZefFinishPasses in their order, each in its
// progress part and transaction as its row says; the pass functions are in the files of their
// groups (ZefProjectFinish<group>.cpp).

#include "project/ProjectImport.h"
#include "project/ZefProject.h"

#include <corekit/EBaseException.h>
#include <objhandles/DMTransactionHelper.h>
#include <taskmeter/EProgress.h>

#include <memory>

// Works through a table of passes and can stop between any two of them. For each row finishProject
// asks runsPass whether the state and data of the project call for the pass, then hands it to
// runPass, which wraps it in the transaction and error handling the row names. finishStopped
// shares one stop flag between this loop and the passes that ask it. The closing steps after the
// loop are also reached when the run was stopped.
bool ZefProject::runsPass(const ZefFinishPassRow& row, bool skip) const
{
    switch (row.condition) {
    case ZefPassCondition::Always:
        return true;
    case ZefPassCondition::NotSuppressed:
        return !skip;
    case ZefPassCondition::CreateCables:
        return m_bCreateCables && !skip;
    case ZefPassCondition::TagTextsPresent:
        return !m_mapTagTexts1.empty() || !m_mapTagTexts2.empty();
    case ZefPassCondition::FluidWireNumbering: {
        if (!ProjectImport::s_projectHasFluid)
            return false;
        // The pass depends on a host service, so it runs only where that service can be had.
        AfInterfaceSmartPtr<IAfInterface> service(L"IXWnServices", L"ZefProject", 2046);
        return service.isValid();
    }
    }
    return false;
}

bool ZefProject::finishStopped()
{
    // Once a cancel has been seen the flag stays set, and the progress is not asked again.
    if (!m_bFinishStopped && m_pFinishProgress && m_pFinishProgress->canceled())
        m_bFinishStopped = true;
    return m_bFinishStopped;
}

bool ZefProject::finishProject(EProgress* progress, double share, const EString& title)
{
    const bool skip = (m_lState == 2);
    DMTransactionHelper shared(false);
    if (progress)
        progress->setTitle(m_sTitle);
    // Must be set before the loop, because finishStopped asks this pointer for a cancel.
    m_pFinishProgress = progress;
    bool partOpen = false;
    bool result = true;
    for (std::size_t i = 0; i < ZefFinishPasses::count && !finishStopped(); ++i) {
        const ZefFinishPassRow& row = ZefFinishPasses::rows[i];
        const bool runs = runsPass(row, skip);
        // Other rows that do not run still open their part below, so the progress moves on by
        // their share.
        if (!runs && row.part == ZefPassPart::WhenRun)
            continue;
        if (progress) {
            // A part stays open until the next one begins; the last is closed after the loop.
            if (partOpen)
                progress->endPart();
            m_sPartTitle = title + row.label;
            progress->beginPart(share, m_sPartTitle, row.neededSteps);
            partOpen = true;
        }
        if (!runs)
            continue;
        const bool answer = runPass(row, progress, shared);
        // A later finishing row overwrites the answer of an earlier one, so the last that ran
        // decides the result.
        if (row.answer == ZefPassAnswer::Finishing)
            result = answer;
        if (row.title == ZefPassTitle::Reset && progress)
            progress->setTitle(m_sTitle);
    }
    if (progress && partOpen)
        progress->endPart();
    m_pFinishProgress = nullptr;
    // Every cable, plug and project article has asked for its definition by now.
    m_ownDefinitions.nameWhatIsNotWritten();
    m_summary.report();
    return result;
}

bool ZefProject::runPass(const ZefFinishPassRow& row, EProgress* progress, DMTransactionHelper& shared)
{
    std::unique_ptr<DMTransactionHelper> own;
    // hasWork is asked only for OwnWhenWork rows.
    if (row.transaction == ZefPassTransaction::Own ||
        (row.transaction == ZefPassTransaction::OwnWhenWork && row.hasWork(*this)))
        own = std::make_unique<DMTransactionHelper>(false);
    // Stays true when the pass throws and the exception is caught here, since the assignment is
    // then never reached.
    bool answer = true;
    switch (row.errors) {
    case ZefPassErrors::Propagate:
        answer = row.run(*this, progress);
        break;
    case ZefPassErrors::Swallow:
        try {
            answer = row.run(*this, progress);
        } catch (...) {
            // A pass of this kind may fail without ending the import: the next pass runs.
        }
        break;
    case ZefPassErrors::ReportHostFailure:
        try {
            answer = row.run(*this, progress);
        } catch (EBaseException& e) {
            e.fixMessage();
        }
        break;
    }
    // Also reached after a caught failure, so what the pass wrote until then is committed; an
    // exception that leaves this method skips it.
    if (own)
        own->commit();
    if (row.transaction == ZefPassTransaction::SharedCommit)
        shared.commit();
    return answer;
}
