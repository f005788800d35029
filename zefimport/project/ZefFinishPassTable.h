#pragma once
#include <cstddef>

// The finishing passes that complete a project after its last page, in the order
// they run. Each row says when the pass does its work, which transaction holds that
// work, what happens to an exception of the work, whether its progress part is shown
// where it does not run, whether its answer is the finishing's, whether the progress
// shows the finishing's title again after it, and names the project function that does
// the work. The project functions of one group of rows are in one source file,
// project/ZefProjectFinish<group>.cpp.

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

// The groups of passes, each the name of the file of its project functions.
enum class ZefPassGroup {
    Templates,    // function templates of devices and of articles
    Functions,    // what functions take from others: definitions, merges, pairs, articles, texts
    Cables,       // cable data of cable pages, cable compositions, the host's cable creation
    Connections,  // connection functions paired, connection definition points optimised
    Placeholders, // the sources of placeholder texts
    Forms,        // report forms: the last evaluation blocks, the forms of generated pages
    Plc,          // PLC texts and the communication data of PLC cards
    Numbering,    // wire numbering of fluid-power projects, path numbering
    Boxes,        // graphical boxes and the box functions of PLC boxes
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

struct ZefFinishPassRow {
    ZefPassId id;
    const wchar_t* label; // appended to the progress title
    ZefPassGroup group;
    ZefPassCondition condition;
    ZefPassTransaction transaction;
    ZefPassErrors errors;
    int neededSteps; // steps of the progress part (0: the progress object's default)
    ZefPassPart part;
    ZefPassAnswer answer;
    ZefPassTitle title;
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
