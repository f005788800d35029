#pragma once
// ZefProject: the old project that one project import converts. The process pass creates it
// at its first record and hands it every record that belongs to no page and no component:
// the project header, cable and plug definitions, texts of main functions. The header is
// written into the new project when the first page starts; after the last page the project
// runs the finishing passes over the new project.

#include "devices/ZefPageCableData.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefPlace.h"
#include "frame/ZefRecordsRead.h"
#include "forms/ZefFormPagesInfo.h"
#include "forms/ZefGraphicalBoxEntry.h"
#include "project/ZefFinishPassTable.h"
#include "project/ZefFinishSummary.h"
#include "project/ZefOwnDefinitions.h"
#include "project/ZefProjectRecordTable.h"
#include "symbols/ZefCableDefinition.h"
#include "symbols/ZefContactorDefinition.h"
#include "symbols/ZefPlugDefinition.h"
#include "symbols/V5Artikel.h"

#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>
#include <projmodel/ProjectHandle.h>
#include <services/IConnectionManager.h>
#include <services/IEsConnectionUpdateManager.h>

#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

class DMTransactionHelper;
class EFileName;
class EProgress;
class PageHandle;
class ProjectImport;

class ZefProject : public ZefBaseObject {
public:
    ZefProject(const ProjectImport* importer, unsigned long databaseId, const ProjectHandle& project);
    ~ZefProject() override;
    ZefProject(const ZefProject&) = delete;
    ZefProject& operator=(const ZefProject&) = delete;

    EString getClassName() const override { return L"ZefProject"; }
    bool addEntry(ZefEntry& entry) override;

    // Writes the header into the new project once: makes the multi-part devices, whose host
    // exception passes to the caller, then writes the header's values, of which a host exception
    // skips the rest. True unless it throws.
    bool import(const EFileName& targetFile);

    // The catalogues of the old project directory ("STECKER.KLS", "KABEL.KLB", or the names of
    // old parameters 1333 and 1326); a missing one is reported (595, 596), and so is a file that
    // is no catalogue (1052, an error), of which nothing is kept.
    void loadPlugCatalogue(const EString& oldProjectDirectory);
    void loadCableCatalogue(const EString& oldProjectDirectory);

    void setSymbolFilePaths(const std::vector<EString>& paths) { m_vecSymbolFilePaths = paths; }
    void setCreateCables(bool on) { m_bCreateCables = on; }
    void setNormConversion(bool on) { m_bNormConversion = on; }

    // The host's connection update of the whole project (not for projects whose connection
    // updates are suppressed).
    void updateConnections(EProgress* progress, bool flag);
    // The finishing passes [2] to [25]; the answer is that of the pass whose row gives it (the
    // connection pairs). That answer is given, but nothing reads it: the project manager hands it
    // on, and both of its callers (the completion of a project import and of a master-data
    // import) let it go. The counts of what they did are handed to the host at the end. A stop
    // (the progress answers canceled()) ends the pass at work after the object it works on, and
    // no further pass runs.
    bool finishProject(EProgress* progress, double share, const EString& title);
    // Where the finishing passes and page phases count what they did.
    ZefFinishSummary& getFinishSummary() { return m_summary; }

    ProjectHandle getProjectHandle() const { return m_hProject; }
    const ProjectImport* getProjectImport() const { return m_pProjectImport; }
    unsigned long getDatabaseId() const { return m_lDatabaseId; }
    int getSymbolFileIndex(int set, const EString& name) const;
    bool getPlacementVariantFlag() const;
    bool isConnectionUpdateSuppressed() const { return m_lState == 2; }
    int getState() const { return m_lState; }

    const std::list<ZefCableDefinition>& getCableDefinitions() const { return m_lstCableDefinitions; }
    const ZefPlugDefinition* findPlugDefinition(const EString& plugType) const;
    // The contactor definition of the project (records 997036/997037) with exactly this
    // article number; null when there is none.
    ZefContactorDefinition* findContactorDefinition(const EString& articleNumber);
    const ZefContactorDefinition* findContactorDefinition(const EString& articleNumber) const;
    ZefCableDefinition* findCableDefinition(const EString& cableType, const EString& wireCountText, bool& fallbackUsed);
    ZefCableDefinition* selectCableDefinition(const EString& cableType, int a, int b, bool& fallbackUsed,
                                              bool allowLarger);
    static void splitWireCount(const EString& text, int& first, int& second);
    // Tells the project's own definitions which cable definition a look-up took, and which of its
    // type and wire count it passed over.
    void noteCableDefinitionChosen(const ZefCableDefinition* chosen) const;

    // A device tag of record 997044 or 997046 and the text before it (997043 or 997045) that its
    // main function takes, each with its record and where it was read.
    struct TagText {
        EString sTag;
        EString sText;
        int iRecord = 0;
        ZefRecordPlace place;
        int iTextRecord = 0;
        ZefRecordPlace textPlace;
    };
    const std::map<EString, TagText>& getTagTexts1() const { return m_mapTagTexts1; }
    const std::map<EString, TagText>& getTagTexts2() const { return m_mapTagTexts2; }

    AfInterfaceSmartPtr<IConnectionManager> getConnectionManager();
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> getConnectionUpdateManager();

    // Work lists that pages and components fill while they are imported and that the finishing
    // passes work off after the last page.
    // The device tag a drawing string gave a function (a later tag replaces an earlier one).
    void setFunctionDeviceTag(const DMFunctionHandle& function, const EString& tag)
    {
        m_mapFunctionDeviceTags[function] = tag;
    }
    const std::map<DMFunctionHandle, EString>& getFunctionDeviceTags() const { return m_mapFunctionDeviceTags; }
    // Placeholder texts whose source is filled in later (table-of-contents pages and others).
    void addPlaceHolderText(const PlaceHolderTextHandle& text) { m_setPlaceHolderTexts.insert(text); }
    // The page a table-of-contents placeholder text stands for.
    void addPlaceHolderTextSourcePage(const PlaceHolderTextHandle& text, const EString& pageName)
    {
        m_mapPlaceHolderSourcePages[text] = pageName;
    }
    // Forms of generated pages of host page types 10, 27 and 25, removed from the master data
    // at the end.
    void addFormNameOfType10(const EString& name) { m_vecRemovedForms10.push_back(name); }
    void addFormNameOfType27(const EString& name) { m_vecRemovedForms27.push_back(name); }
    void addFormNameOfType25(const EString& name) { m_vecRemovedForms25.push_back(name); }
    const std::vector<EString>& getFormNamesOfType10() const { return m_vecRemovedForms10; }
    const std::vector<EString>& getFormNamesOfType25() const { return m_vecRemovedForms25; }
    // The data of the cable of a cable page, by cable name (a later page replaces an earlier one);
    // pass [4] hands it to the cable functions of that name.
    void setPageCableData(const EString& name, const ZefPageCableData& data) { m_mapPageCableData[name] = data; }
    const std::map<EString, ZefPageCableData>& getPageCableData() const { return m_mapPageCableData; }
    // The report pages of the project, turned into evaluation blocks group by group.
    void addFormPageInfo(const ZefOneFormPageInfo& info) { m_formPagesInfo.addFormPageInfo(info); }
    void correctCableLayoutFormPageInfo(ZefOneFormPageInfo& info) const
    {
        m_formPagesInfo.correctCableLayoutFormPageInfo(info);
    }

    // Articles and functions of the devices (ZefProjectDevices.cpp).
    // The project article of a part number and variant; created in the project when missing.
    void getArticle(const EString& partNumber, const EString& variant, ArticleHandle& article);
    // The function templates of the project's contactor definition of the article's part
    // number onto the article; false when the project has no definition for it.
    bool createArticleTemplates(ArticleHandle& article);
    // The templates of the project's contactor definition of that article number, one per
    // device its contacts form or per single contact; false when there are none.
    bool buildContactorTemplates(const EString& articleNumber, std::vector<DMFunctionTemplate>& templates) const;
    // Records a function for the article of its first article position when that article is
    // of kind 29 (the first function of an article wins).
    void storeFunctionArticle(const DMFunctionHandle& function);
    // The articles of a function that cannot carry article data itself (a later call replaces
    // the function's map), and the component that hands them over, as a message names it ("the
    // component at DEMO line 40, page 4/A1/L1"): the articles pass writes them or names them.
    void storeArticles(const DMFunctionHandle& function, const std::map<int, V5Artikel>& articles,
                       const EString& handedBy);
    const std::map<DMFunctionHandle, std::map<int, V5Artikel>>& getFunctionArticles() const
    {
        return m_mapFunctionArticles;
    }
    // The function first registered under the function's identifying name; an empty handle when
    // the name is new (the function is registered then) or empty.
    DMFunctionHandle getFunctionByIdentName(const DMFunctionHandle& function);
    // Main functions by identifying name, for the merge of main functions.
    void addMergeCandidate(const DMFunctionHandle& function);
    const std::map<EString, std::vector<DbObjectId>>& getMergeCandidates() const { return m_mapMergeCandidates; }
    // Functions of pair cross-references by key (first and second list).
    typedef std::map<EString, std::pair<std::vector<DMFunctionHandle>, std::vector<DMFunctionHandle>>> PairMap;
    void addPairCrossReferenceFunction(const DMFunctionHandle& function, int componentFlag);
    void addFluidPairCrossReferenceFunction(const DMFunctionHandle& function, int componentFlag);
    // Cables. The cable functions whose record 109024 was set (pass [14] writes their
    // compositions).
    void addCableFunction(const DMFunctionHandle& function) { m_vecCableFunctions.push_back(function); }
    const std::vector<DMFunctionHandle>& getCableFunctions() const { return m_vecCableFunctions; }
    // Cables whose catalogue definition did not match their wire count and names its wires
    // without inner shielding.
    void addInexactCableFunction(const DMFunctionHandle& function) { m_vecInexactCableFunctions.push_back(function); }
    const std::vector<DMFunctionHandle>& getInexactCableFunctions() const { return m_vecInexactCableFunctions; }
    // The name (record 109026) of a cable function; the first name of a function is kept.
    void setCableFunctionName(const DMFunctionHandle& function, const EString& name)
    {
        m_mapCableFunctionNames.emplace(function, name);
    }
    const std::map<DMFunctionHandle, EString>& getCableFunctionNames() const { return m_mapCableFunctionNames; }
    // The values a cable that names its cable page wrote of its own (its type, wire count,
    // cross-section and cable text), which the page's cable data replaces in pass [4]: each one
    // that differs from the page's is named there as replaced, with the page's value.
    void keepCablePageValues(const DMFunctionHandle& function, ZefRecordsRead& read, const ZefValueOwner& owner,
                             const ZefPageCableData& own);
    // Connection definition points made for connection points with line attributes; pass [15]
    // optimises them.
    void setCDPsForACLAttributes(const ConnectionDefinitionPointHandle& point)
    {
        m_vecConnectionDefinitionPoints.push_back(point);
    }

    // Cables (ZefProjectFinishCables.cpp). The cable definition the project's cable
    // preselection names (scheme "CableLog.CableAutoSelectionScheme"), with its cable type and
    // wire-count text; null when the catalogue has no cable of that type.
    ZefCableDefinition* getPreselectedCableDefinition(EString& cableType, EString& wireCountText, bool& fallbackUsed);
    // Cables without templates or without a wire count take the templates of their catalogue
    // cable, else one wire per count of their wire-count text; their type and wire count are
    // written back unless they carry the keep flag (20061).
    void completeCables(std::vector<DMFunctionHandle>& cables);
    // One wire part per wire of a wire-count text ("3x2": six), numbered from 1; none for 0.
    static void buildCablePartDefinitions(std::vector<ZefCablePartDefinition>& parts, const EString& wireCountText);

    // Boxes: the symbol reference and page of every graphical box (pass [23] dissolves them),
    // and the box functions of PLC boxes by identifying name (the first box of a name is kept;
    // pass [24] works them off).
    void addBoxReference(ZefGraphicalBoxEntry box) { m_vecBoxReferences.push_back(std::move(box)); }
    const std::vector<ZefGraphicalBoxEntry>& getBoxReferences() const { return m_vecBoxReferences; }
    void addBoxFunction(const DMFunctionHandle& function);
    const std::map<EString, DMFunctionHandle>& getBoxFunctions() const { return m_mapBoxFunctions; }

private:
    friend struct ZefFinishPasses; // the pass table names the passes below

    // Records of the definitions the project keeps (false when the definition does not take
    // the record) and of the old exporter's messages.
    bool addCableDefinition(ZefEntry& entry);
    bool addPlugDefinition(ZefEntry& entry);
    bool addContactorDefinition(ZefEntry& entry);
    void reportExporterMessage(ZefEntry& entry);
    // The texts for device tags: the current text (997043, 997045), and the device tags that take
    // it (997044, 997046), each list keeping one text per tag (a later one replaces the earlier,
    // which is named when it differs). A current text that no tag took before the next text or
    // the end of the header is kept as a value not converted.
    void readCurrentTagText(const ZefEntry& entry);
    void keepCurrentTagTextNotHandedOn();
    void readTagText(const ZefEntry& entry, std::map<EString, TagText>& texts);
    // Names a text for a device tag that no main function took: one that a later record replaced
    // on its main function (or in its list), one whose tag names no main function.
    static void nameTagTextReplaced(const TagText& replaced, const TagText& by);
    static void nameTagTextWithoutMainFunction(const TagText& text);

    // Finishing passes (the driver, ZefProjectFinish.cpp, runs each once, in the order of the pass
    // table, whose row names the function here). The functions of a group of rows are in the file
    // of the group, ZefProjectFinish<group>.cpp.
    // Templates. [2] The templates of the functions of devices with numbered positions: numbered
    // after the functions of the same name.
    bool createDeviceTemplates();
    // [20] Articles without templates take those of the function recorded for them.
    bool copyTemplatesToArticles();
    // Functions. [3] The function definitions of functions named by a device tag, from their main
    // function.
    bool setArticleFunctionDefinitions();
    // [8] One main function per identifying name; the others hand it their articles.
    bool mergeMainFunctions();
    // [9], [10] The second function of a pair cross-reference takes the first one's definition.
    bool checkPairCrossReferences();
    bool checkFluidPairCrossReferences();
    // [11] Articles of functions that cannot carry them, onto a function of the same name.
    bool assignFunctionArticles();
    // The articles onto the main function of the name, else onto a function of a document type
    // the host merges, else they must be found on the category-8 functions of the name; false
    // when they found no place (and for an empty name).
    bool assignArticlesToFunctionsByName(const EPropertyList& identName, const std::map<int, V5Artikel>& articles);
    // The function whose articles found no carrier, as project message 6 names it: its identifying
    // name, or, for a function without one, the component that handed the articles over and their
    // part numbers.
    EString functionOfArticles(const DMFunctionHandle& function, const std::map<int, V5Artikel>& articles) const;
    // [17] The texts recorded for device tags onto the main functions of those tags; a text whose
    // tag names no main function, or that a later one replaces on its main function, is named.
    bool setMainFunctionTexts();
    // The main function the text was written onto; an invalid one when the tag names none.
    DMFunctionHandle setMainFunctionText(const EString& deviceTag, const EString& text);
    // Cables. [4] The cable data of the cable pages onto the cable functions of their names (the
    // driver's progress: one step per name); the pages' data is emptied.
    bool copyAllPageCableData(EProgress* progress);
    void copyPageCableData(const EString& name, const ZefPageCableData& data);
    // Names the cable's own values that the page's data replaces (keepCablePageValues).
    void nameCableValuesPageReplaces(const DMFunctionHandle& function, const EString& name,
                                     const ZefPageCableData& data);
    // [14] The composition text ("3x1.5/2x0.75") of each recorded cable from the wire counts and
    // cross-sections of the functions of its name.
    bool writeCableCompositions();
    // [16] The host's cable creator makes the cables of the project; the cables it keeps are
    // completed and numbered.
    bool createCables();
    // Connections. [6] Connection functions take the designation of their placed counterpart,
    // else of the device at the other end of their one wire, else their own text; always true.
    bool pairConnectionFunctions(const ProjectHandle& project);
    // The host's connection update for pages of a project whose connections are not updated
    // (the project's state 10902 set for the duration).
    void updateConnectionsOfPages(const std::set<PageHandle>& pages, int projectState);
    // [15]: the host optimises the collected connection definition points.
    void optimizeConnectionDefinitionPoints(bool flag);
    // Placeholders. [7] The pages that table-of-contents placeholder texts stand for (the
    // driver's progress).
    bool resolvePlaceHolderSourcePages(EProgress* progress);
    // [13] The functions placeholder texts name become their source objects.
    bool resolvePlaceHolderSources();
    // Forms. [5] The last group of report pages becomes evaluation blocks; always true.
    bool createLastFormEvaluationBlocks();
    // [18] The forms of the generated report pages leave the project's master data (the
    // driver's progress: one step per list and one for the removal).
    bool removeGeneratedForms(EProgress* progress);
    // Plc. [19] The PLC card texts are laid out once, and their layouts end with the pass; always
    // true.
    bool layOutPlcTexts();
    // [25] The host shifts the communication data of PLC cards to the main functions of their
    // PLC boxes; always true.
    bool shiftPlcCommunicationData();
    // Numbering. [21a] Unnumbered wire-number texts of fluid-power pages are emptied (the
    // driver's progress); [21b] the wires are numbered with the four fluid-power schemes.
    bool numberFluidWireTexts(EProgress* progress);
    bool numberFluidWires();
    // [22] The host's path numbering of the project, when the host has the action; always true.
    bool updatePathNumbering();
    // Boxes. [23] Graphical boxes are replaced by the graphics they draw (kept when they give
    // none).
    bool dissolveBoxReferences();
    // [24] Functions without a symbol that share the name of a PLC box become PLC boxes (symbol 1
    // of the box's library) and keep the look of their frame.
    bool adoptBoxRectangles();
    // One such function becomes a PLC box: symbol 1, the box function definition, and its
    // frame on the layer of box frames with the look it had.
    static void adoptBoxRectangle(DMFunctionHandle& function, DMSymbolData& symbol);
    // The reader's language tool, else one made for the catalogue read (kept in ownTool).
    IV5LanguageTool* catalogueLanguageTool(AfInterfaceSmartPtr<IV5LanguageTool>& ownTool);
    // The host property that the company's property mapping gives a header value's old number. A
    // value (as a message shows it; empty for none) that the mapping gives no host property for
    // is not converted: it is named with the place of its record (ZefUnmappedValues).
    bool getMappedHeaderProperty(int oldNumber, const EString& value, EPropDescr& descr) const;
    // Keeps where a record of a header value was read, for the values that are not converted.
    void keepHeaderPlace(ZefProjectRecordKind kind, const ZefEntry& entry);
    // The header's values, the state, the plant and location of the name parsers, and the times.
    void writeHeaderValues();
    void writeHeaderText(int record);
    void writeHeaderLanguageText(int record);
    void writeHeaderTime(int record, bool onlyValid);
    // getMappedHeaderProperty for a header value as it is written, which takes the value read (a
    // value the mapping does not map is named by the mapping).
    bool mappedHeaderValue(int record, const EString& value, EPropDescr& descr);
    // The driver's steps: whether a row's pass runs, and the pass run in the transaction and
    // with the handling of exceptions its row names (its answer).
    bool runsPass(const ZefFinishPassRow& row, bool skip) const;
    bool runPass(const ZefFinishPassRow& row, EProgress* progress, DMTransactionHelper& shared);
    // Whether the finishing was asked to stop (its progress answers canceled(), as after
    // Ctrl-C): polled by the passes for each object they work on, so that a large project
    // stops at once; once asked, it stays so.
    bool finishStopped();

    const ProjectImport* m_pProjectImport;
    unsigned long m_lDatabaseId;
    ProjectHandle m_hProject;

    std::list<ZefPlugDefinition> m_lstPlugDefinitions;
    std::list<ZefCableDefinition> m_lstCableDefinitions;
    // Contactor definitions by article number; the current one takes the contact records.
    std::map<EString, ZefContactorDefinition> m_mapContactorDefinitions;
    std::map<EString, ZefContactorDefinition>::iterator m_itCurrentContactorDefinition =
        m_mapContactorDefinitions.end();
    std::map<EString, TagText> m_mapTagTexts1;
    std::map<EString, TagText> m_mapTagTexts2;
    TagText m_currentTagText;
    bool m_bCurrentTagTextHandedOn = true; // no text before the first 997043 or 997045
    // The header's values until the code that writes them takes them; named when the header is
    // written.
    ZefRecordsRead m_recordsRead;
    // The project's own definitions and the names the objects ask for (the finders are asked from
    // const code too); those no object asks for are named when the project is finished.
    mutable ZefOwnDefinitions m_ownDefinitions;

    // Header values by record number.
    std::map<int, EMultiLangString> m_mapHeaderLanguageTexts;
    std::map<int, EString> m_mapHeaderTexts;
    std::map<int, ETime> m_mapHeaderTimes;
    EMultiLangString m_aDescriptionLines[7]; // records 954001 to 954007
    EString m_aHeaderBlock1[14];
    EString m_aHeaderBlock2[14];
    int m_lState = 0;
    bool m_bStateRead = false;
    // Where each header value's record was read ("DEMO line 10").
    std::map<int, ZefPlace> m_mapHeaderPlaces;
    EString m_sPlant;
    EString m_sLocation;

    EString m_sShieldName;
    bool m_bCreateCables = false;
    // The request's norm-conversion option, given to the project when it is made; nothing here
    // reads it (the project importer keeps its own copy and runs the conversion itself).
    bool m_bNormConversion = false;
    std::vector<EString> m_vecSymbolFilePaths;

    AfInterfaceSmartPtr<IConnectionManager> m_pConnectionManager;
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> m_pConnectionUpdateManager;
    EString m_sPartTitle;
    EString m_sTitle;
    EProgress* m_pFinishProgress = nullptr; // the progress of the finishing while it runs
    bool m_bFinishStopped = false;

    std::map<DMFunctionHandle, EString> m_mapFunctionDeviceTags;
    std::set<PlaceHolderTextHandle> m_setPlaceHolderTexts;
    std::map<PlaceHolderTextHandle, EString> m_mapPlaceHolderSourcePages;
    std::vector<EString> m_vecRemovedForms10;
    std::vector<EString> m_vecRemovedForms27;
    std::vector<EString> m_vecRemovedForms25;
    ZefFormPagesInfo m_formPagesInfo;

    std::map<DMFunctionHandle, std::map<int, V5Artikel>> m_mapFunctionArticles;
    // Who handed the articles of m_mapFunctionArticles over (storeArticles).
    std::map<DMFunctionHandle, EString> m_mapFunctionArticlesHandedBy;
    std::map<EString, ArticleHandle> m_mapArticles;
    std::map<EString, DMFunctionHandle> m_mapFunctionsByIdentName;
    std::map<ArticleHandle, DMFunctionHandle> m_mapArticleFunctions;
    std::map<EString, std::vector<DbObjectId>> m_mapMergeCandidates;
    PairMap m_mapPairCrossReferences;
    PairMap m_mapFluidPairCrossReferences;
    std::vector<ConnectionDefinitionPointHandle> m_vecConnectionDefinitionPoints;
    std::vector<ZefGraphicalBoxEntry> m_vecBoxReferences;
    std::map<EString, DMFunctionHandle> m_mapBoxFunctions;
    std::vector<DMFunctionHandle> m_vecCableFunctions;
    std::vector<DMFunctionHandle> m_vecInexactCableFunctions;
    std::map<DMFunctionHandle, EString> m_mapCableFunctionNames;
    std::map<EString, ZefPageCableData> m_mapPageCableData;
    // The values of keepCablePageValues, by cable function.
    struct CablePageValues {
        ZefRecordsRead read;
        ZefValueOwner owner;
        ZefPageCableData own; // the cable's own values, as its page's would be
    };
    std::map<DMFunctionHandle, CablePageValues> m_mapCablePageValues;
    ZefFinishSummary m_summary;
};
