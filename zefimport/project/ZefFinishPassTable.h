#pragma once
#include <cstddef>

// The finishing passes that complete a project after its last page, in the order
// they run. Each row says when the pass does its work, which transaction holds that
// work, what happens to an exception of the work, and names the project function that
// does the work. A pass that is not run still shows its progress part, except the
// wire-numbering parts [21a] and [21b].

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

struct ZefFinishPassRow {
    ZefPassId id;
    const wchar_t* label; // appended to the progress title
    ZefPassCondition condition;
    ZefPassTransaction transaction;
    ZefPassErrors errors;
    int neededSteps; // steps of the progress part (0: the progress object's default)
    // The work of the pass; progress is the driver's (null without one), its part already begun.
    bool (*run)(ZefProject& project, EProgress* progress);
    // OwnWhenWork only: whether there is work to open the transaction for (null for the others).
    bool (*hasWork)(const ZefProject& project);
};

// The pass table. ZefProject makes it a friend, so that each row names the project's own
// function for the pass.
struct ZefFinishPasses {
    static const ZefFinishPassRow rows[];
    static const std::size_t count;
};
