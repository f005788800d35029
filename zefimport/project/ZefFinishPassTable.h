#pragma once
#include <cstddef>

// The finishing passes that complete a project after its last page, in the order
// they run. Each row says when the pass does its work, which transaction holds that
// work and what happens to an exception of the work. A pass that is not run still
// shows its progress part, except the wire-numbering parts [21a] and [21b].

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
};

extern const ZefFinishPassRow g_zefFinishPassTable[];
extern const std::size_t g_zefFinishPassTableSize;
