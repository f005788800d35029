#pragma once
#include <cstddef>

// The finishing passes that complete a project after its last page, in the order
// they run. Each row names its pass, its progress label and the project function that does
// the work, and says when the pass does its work and which transaction holds that work; the
// rules that only some rows have are named by the setters that give them: what happens to an
// exception of the work, the steps of its progress part, whether that part is shown only where
// the pass runs, whether its answer is the finishing's, and whether the progress shows the
// finishing's title again after it. The project functions of a group of rows (templates,
// functions, cables, connections, placeholders, forms, PLC, numbering, boxes) are in one source
// file, project/ZefProjectFinish<group>.cpp.

class EProgress;
class ZefProject;

enum class ZefPassId {
    DeviceTemplates = 2,
    ArticleFunctionDefinitions = 3,
    PageCableData = 4,
    FormEvaluationBlocks = 5,
    ConnectionPairs = 6,
    PlaceHolderSourcePages = 7,
    MainFunctionMerge = 8,
    PairCrossReferences = 9,
    FluidPairCrossReferences = 10,
    MoveArticlesByName = 11,
    PlaceHolderSources = 13,
    CableCompositions = 14,
    ConnectionDefinitionPoints = 15,
    CableCreation = 16,
    MainFunctionTexts = 17,
    RemoveGeneratedForms = 18,
    PlcTexts = 19,
    TemplatesToArticles = 20,
    WireNumberingTexts = 21,    // [21a]
    WireNumberingSchemes = 121, // [21b]
    PathNumbering = 22,
    BoxReferences = 23,
    BoxFunctions = 24,
    PlcCommunicationData = 25,
};

enum class ZefPassCondition {
    Always,             // every project
    NotSuppressed,      // not a project whose connection updates are suppressed
    CreateCables,       // the request asked for cables and the project is not suppressed
    TagTextsPresent,    // the project holds texts of main functions by device tag
    FluidWireNumbering, // fluid-power data and the wire-numbering service can be had
};

enum class ZefPassTransaction {
    SharedOpen,   // inside the transaction that opens before the first pass
    SharedCommit, // inside that transaction, which is committed after the work
    Own,          // a transaction of its own, committed after the work
    OwnWhenWork,  // a transaction of its own only when there is work to do
    None,         // the driver opens none (the pass opens its own where it needs one)
};

enum class ZefPassErrors {
    Propagate,         // leaves the driver; the importer removes the half-made project
    Swallow,           // any exception is dropped and the next pass runs
    ReportHostFailure, // a host exception is reported and the next pass runs
};

enum class ZefPassPart {
    Shown,   // the progress part is shown also where the pass does not run
    WhenRun, // the progress part is shown only where the pass runs
};

enum class ZefPassAnswer {
    Dropped,   // the pass's answer is not looked at
    Finishing, // the pass's answer is the answer of the finishing
};

enum class ZefPassTitle {
    Kept,  // the progress title stays as the pass leaves it
    Reset, // after the pass has run, the progress shows the finishing's title again
};

// One row of the pass table, written by name:
//   ZefFinishPassRow::pass(ZefPassId::..., L" [n]").runsWhen(...).inTransaction(...).work(...)
// and the setters of the rules that only some rows have (onError, steps, partOnlyWhenRun,
// givesFinishingAnswer, showsFinishingTitleAfter). Each setter answers a changed copy and is
// constexpr, so that the table is a constant.
struct ZefFinishPassRow {
    // The work of the pass; progress is the driver's (null without one), its part already begun.
    using Work = bool (*)(ZefProject& project, EProgress* progress);
    // Whether there is work to open a transaction for.
    using WorkCheck = bool (*)(const ZefProject& project);

    ZefPassId id;
    const wchar_t* label; // appended to the progress title
    ZefPassCondition condition = ZefPassCondition::Always;
    ZefPassTransaction transaction = ZefPassTransaction::Own;
    ZefPassErrors errors = ZefPassErrors::Propagate;
    int neededSteps = 0; // steps of the progress part (0: the progress object's default)
    ZefPassPart part = ZefPassPart::Shown;
    ZefPassAnswer answer = ZefPassAnswer::Dropped;
    ZefPassTitle title = ZefPassTitle::Kept;
    Work run = nullptr;
    WorkCheck hasWork = nullptr; // OwnWhenWork only (null for the others)

    static constexpr ZefFinishPassRow pass(ZefPassId passId, const wchar_t* progressLabel)
    {
        ZefFinishPassRow row{passId, progressLabel};
        return row;
    }
    constexpr ZefFinishPassRow runsWhen(ZefPassCondition value) const
    {
        ZefFinishPassRow row = *this;
        row.condition = value;
        return row;
    }
    constexpr ZefFinishPassRow inTransaction(ZefPassTransaction value) const
    {
        ZefFinishPassRow row = *this;
        row.transaction = value;
        return row;
    }
    // A transaction of its own, opened only when the check finds work.
    constexpr ZefFinishPassRow inOwnTransactionWhen(WorkCheck check) const
    {
        ZefFinishPassRow row = inTransaction(ZefPassTransaction::OwnWhenWork);
        row.hasWork = check;
        return row;
    }
    // What an exception of the work does (the default: it leaves the driver).
    constexpr ZefFinishPassRow onError(ZefPassErrors value) const
    {
        ZefFinishPassRow row = *this;
        row.errors = value;
        return row;
    }
    constexpr ZefFinishPassRow steps(int value) const
    {
        ZefFinishPassRow row = *this;
        row.neededSteps = value;
        return row;
    }
    constexpr ZefFinishPassRow partOnlyWhenRun() const
    {
        ZefFinishPassRow row = *this;
        row.part = ZefPassPart::WhenRun;
        return row;
    }
    constexpr ZefFinishPassRow givesFinishingAnswer() const
    {
        ZefFinishPassRow row = *this;
        row.answer = ZefPassAnswer::Finishing;
        return row;
    }
    constexpr ZefFinishPassRow showsFinishingTitleAfter() const
    {
        ZefFinishPassRow row = *this;
        row.title = ZefPassTitle::Reset;
        return row;
    }
    constexpr ZefFinishPassRow work(Work value) const
    {
        ZefFinishPassRow row = *this;
        row.run = value;
        return row;
    }
};

// The pass table. ZefProject makes it a friend, so that each row names the project's own
// function for the pass.
struct ZefFinishPasses {
    static const ZefFinishPassRow rows[];
    static const std::size_t count;
};
