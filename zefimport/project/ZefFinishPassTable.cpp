/*
 * Lays out the finishing of a project as data: each row couples a pass with the rules it runs
 * under and a small function that calls the project's own work. The order of the rows is the order
 * of the passes, so moving a row changes what the later passes find. The first two rows share one
 * transaction, which the second commits, so they have to stay together at the top. The work
 * functions stand inside the initialiser of a member of ZefFinishPasses and so have its friend
 * access to ZefProject; free functions in the unnamed namespace would not.
 */
#include "project/ZefFinishPassTable.h"

#include "project/ZefProject.h"

namespace {

using Pass = ZefPassId;
using Condition = ZefPassCondition;
using Transaction = ZefPassTransaction;
using Errors = ZefPassErrors;

// Lets a row begin with the bare word pass. The row it starts keeps the label as a pointer, not a
// copy, so the label has to be a literal or something else that outlives the table. Until setters
// change it, the row has the defaults of ZefFinishPassRow: run always, in a transaction of its
// own, with exceptions leaving the driver and no work function, so each row has to end up with a
// work(...) call.
constexpr ZefFinishPassRow pass(ZefPassId id, const wchar_t* label) { return ZefFinishPassRow::pass(id, label); }

} // namespace

// Each row: the pass and its progress label, when it runs, the transaction of its work, the rules
// only it has, and its work.
const ZefFinishPassRow ZefFinishPasses::rows[] = {
    pass(Pass::DeviceTemplates, L" [2]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::SharedOpen)
        .work([](ZefProject& z, EProgress*) { return z.createDeviceTemplates(); }),
    pass(Pass::ArticleFunctionDefinitions, L" [3]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::SharedCommit)
        .work([](ZefProject& z, EProgress*) { return z.setArticleFunctionDefinitions(); }),
    pass(Pass::PageCableData, L" [4]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress* progress) { return z.copyAllPageCableData(progress); }),
    pass(Pass::FormEvaluationBlocks, L" [5]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.createLastFormEvaluationBlocks(); }),
    pass(Pass::ConnectionPairs, L" [6]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::None)
        .givesFinishingAnswer()
        .work([](ZefProject& z, EProgress*) { return z.pairConnectionFunctions(z.m_hProject); }),
    pass(Pass::PlaceHolderSourcePages, L" [7]")
        .runsWhen(Condition::Always)
        .inOwnTransactionWhen([](const ZefProject& z) { return !z.m_mapPlaceHolderSourcePages.empty(); })
        .work([](ZefProject& z, EProgress* progress) { return z.resolvePlaceHolderSourcePages(progress); }),
    pass(Pass::MainFunctionMerge, L" [8]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.mergeMainFunctions(); }),
    pass(Pass::PairCrossReferences, L" [9]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.checkPairCrossReferences(); }),
    pass(Pass::FluidPairCrossReferences, L" [10]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.checkFluidPairCrossReferences(); }),
    pass(Pass::MoveArticlesByName, L" [11]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.assignFunctionArticles(); }),
    pass(Pass::PlaceHolderSources, L" [13]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.resolvePlaceHolderSources(); }),
    pass(Pass::CableCompositions, L" [14]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.writeCableCompositions(); }),
    pass(Pass::ConnectionDefinitionPoints, L" [15]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::None)
        .onError(Errors::Swallow)
        .work([](ZefProject& z, EProgress*) {
            // The pass runs for suppressed projects too, and the difference is made here: the
            // argument is true for a project whose connection updates are allowed and false for a
            // suppressed one. The answer is a fixed true because Work has to return a bool; this
            // row leaves its answer at Dropped, so the value decides nothing. An exception from
            // the call is dropped under Errors::Swallow, and the passes after it still run.
            z.optimizeConnectionDefinitionPoints(!z.isConnectionUpdateSuppressed());
            return true;
        }),
    pass(Pass::CableCreation, L" [16]")
        .runsWhen(Condition::CreateCables)
        .inTransaction(Transaction::None)
        .onError(Errors::ReportHostFailure)
        .showsFinishingTitleAfter()
        .work([](ZefProject& z, EProgress*) { return z.createCables(); }),
    pass(Pass::MainFunctionTexts, L" [17]")
        .runsWhen(Condition::TagTextsPresent)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.setMainFunctionTexts(); }),
    pass(Pass::RemoveGeneratedForms, L" [18]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::None)
        .onError(Errors::ReportHostFailure)
        .steps(4)
        .work([](ZefProject& z, EProgress* progress) { return z.removeGeneratedForms(progress); }),
    pass(Pass::PlcTexts, L" [19]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::None)
        .work([](ZefProject& z, EProgress*) { return z.layOutPlcTexts(); }),
    pass(Pass::TemplatesToArticles, L" [20]")
        .runsWhen(Condition::NotSuppressed)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.copyTemplatesToArticles(); }),
    pass(Pass::WireNumberingTexts, L" [21a]")
        .runsWhen(Condition::FluidWireNumbering)
        .inTransaction(Transaction::Own)
        .partOnlyWhenRun()
        .work([](ZefProject& z, EProgress* progress) { return z.numberFluidWireTexts(progress); }),
    pass(Pass::WireNumberingSchemes, L" [21b]")
        .runsWhen(Condition::FluidWireNumbering)
        .inTransaction(Transaction::None)
        .partOnlyWhenRun()
        .work([](ZefProject& z, EProgress*) { return z.numberFluidWires(); }),
    pass(Pass::PathNumbering, L" [22]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::None)
        .work([](ZefProject& z, EProgress*) { return z.updatePathNumbering(); }),
    pass(Pass::BoxReferences, L" [23]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.dissolveBoxReferences(); }),
    pass(Pass::BoxFunctions, L" [24]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.adoptBoxRectangles(); }),
    pass(Pass::PlcCommunicationData, L" [25]")
        .runsWhen(Condition::Always)
        .inTransaction(Transaction::Own)
        .work([](ZefProject& z, EProgress*) { return z.shiftPlcCommunicationData(); }),
};

// Has to stand after the rows and in this file, because the header declares the array without a
// bound and sizeof needs the complete one. The count follows the table by itself when a row is
// added or taken out. It cannot be read off the labels: they run from 2 to 25 without a 12 and
// with 21 split into 21a and 21b, which makes 24 rows.
const std::size_t ZefFinishPasses::count = sizeof(ZefFinishPasses::rows) / sizeof(ZefFinishPasses::rows[0]);
