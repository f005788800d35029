#pragma once
// ZefPage: one old schematic page while the process pass reads it. The page manager creates
// it at a new-page record (901) and hands it the page's own records; the page creates its
// host page before its first component, answers its components' questions about positions,
// layers and page type, and is finished when the page ends.

#include "devices/ZefPageCableData.h"
#include "document/ZefBaseDocument.h"
#include "frame/ZefPlace.h"
#include "frame/ZefRecordsRead.h"
#include "forms/ZefOneFormPageInfo.h"
#include "forms/ZefOnePlacedFormInfo.h"
#include "project/ZefPageDesignation.h"
#include "symbols/V5Artikel.h"

#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>
#include <projmodel/PageHandle.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class ERectangle;
class EPropertyDef;
class EProgress;
class ZefBmkSet;
class ZefProject;
struct ZefNameChange;
struct ZefReaderRow;
enum class ZefPageRecordKind;

class ZefPage : public ZefBaseDocument {
public:
    explicit ZefPage(ZefProject* project);
    ~ZefPage() override;
    ZefPage(const ZefPage&) = delete;
    ZefPage& operator=(const ZefPage&) = delete;

    EString getClassName() const override { return L"ZefPage"; }
    bool addEntry(ZefEntry& entry) override;

    // Creates the host page once; false when a host exception stopped it.
    bool import(const ZefProject* project);
    // The page's finishing phases; always true.
    bool finish(EProgress* progress);
    using ZefBaseDocument::finish;

    // The rectangle a macro box of the page frames: the objects of the page, or the texts that
    // mark its begin and end; invalid when nothing on the page has a position.
    void computeMacroRectangle(ERectangle& result);
    // Whether a text holds one of the configured begin or end markers of macro pages.
    bool containsBeginMarker(const EString& text) const;
    bool containsEndMarker(const EString& text) const;

    // The host page type of an old page type (0 for an unknown one).
    static unsigned char convV5PageTypeToQ7PageType(unsigned oldType);

    bool isGroupSymbolMacro() const override { return false; }
    double getScaleFactor() const override { return static_cast<double>(m_iScale); }
    DmgDocumentHandle getDmgDocumentHandle() const override;
    void computeSzPos(const ZefBaseComponent& component, EPoint& result) const override;
    RasterSize getRasterSize() const override;
    void cacheBaseReference(const DmgBaseReferenceHandle& reference) const override;
    void clearBaseReferenceCache() const override;
    short getDefaultLayer() const override { return 100; }
    const EString& getZefDocumentName() const override { return m_designation.getPageName(); }
    ZefProject* getZefProject() const override { return m_pProject; }
    bool isSpecialTerminalDiagram() const override { return m_bSpecialTerminalDiagram; }
    bool isLogicalPage() const override;
    void addGraphicalBoxes(ZefGraphicalBoxEntry&&) override {}
    void addSpsBoxes(DMFunctionHandle&) override {}

    bool isV5PageType20() const { return m_iOldPageType == 20; }
    bool isV5PageType22() const { return m_iOldPageType == 22; }
    bool isV5PageType27() const { return m_iOldPageType == 27; }
    bool isPlacementPage() const;
    bool hasFormName() const { return !m_sFormName.isEmpty(); }
    double getGridSize() const;
    bool getMappedProperty(int record, EPropertyDef& def, EPropDescr& descr) const;

    const PageHandle& getPageHandle() const { return m_hPage; }
    int getOldPageType() const { return m_iOldPageType; }
    int getRasterCode() const { return m_iRasterCode; }
    int getScale() const { return m_iScale; }
    const EString& getText920001() const { return text(920001); }
    bool getFlag915() const { return m_bMappedFlag; }
    bool isGraphicalFormPage() const { return m_bGraphicalFormPage; }
    const EString& getParameterSetBase() const { return m_sParameterSetBase; }
    const EMultiLangString& getText908(int i) const { return languageText(908003 + i); }

    void addSymbolFunction(const DMFunctionHandle& function) { m_vecSymbolFunctions.push_back(function); }
    const std::vector<DMFunctionHandle>& getSymbolFunctions() const { return m_vecSymbolFunctions; }
    // Functions the page's finishing hands to the project (handOverCollectedLists).
    void storeMainFunctionForLaterProcessing(const DMFunctionHandle& function)
    {
        m_vecMainFunctions.push_back(function);
    }
    void storePairCrossReferenceFunctionForLaterProcessing(const DMFunctionHandle& function, int componentType)
    {
        m_vecPairCrossReferences.emplace_back(function, componentType);
    }
    void storePairCrossReferenceFluidFunctionForLaterProcessing(const DMFunctionHandle& function, int componentType)
    {
        m_vecFluidPairCrossReferences.emplace_back(function, componentType);
    }
    // The articles of the boxes of old symbol number -22, in import order, for the page's
    // finishing, each box with its place for a message ("DEMO line 268, page 8/A1/L1"; empty
    // when it is not known, the page is named then), and the values of the article records the box
    // handed on with them, with the box that names them: what of them the page does not give to
    // its cable is named when the page is finished.
    void addBoxArticles(const std::map<int, V5Artikel>& articles, const EString& place = EString(),
                        ZefRecordsRead values = ZefRecordsRead(), ZefValueOwner owner = ZefValueOwner())
    {
        m_vecBoxArticles.push_back(articles);
        m_vecBoxPlaces.push_back(place);
        m_vecBoxArticleValues.emplace_back(std::move(values), std::move(owner));
    }
    const std::vector<std::map<int, V5Artikel>>& getBoxArticles() const { return m_vecBoxArticles; }
    void flushMainFunctions();
    void flushPairCrossReferenceFunctions();
    void flushPairCrossReferenceFluidFunctions();
    // The articles of the first three boxes on the page become the articles of its cable record.
    void mergeBoxArticles();
    // Names each article of the boxes after the third, which the cable record does not take.
    void reportIgnoredBoxArticles();
    // Names the article values of the boxes that the page did not give to its cable: every one
    // on a page that is no cable layout of a cable.
    void nameBoxArticlesNotWritten();
    // The page hands the articles of its first boxes to the project for its cable: their values
    // are taken, and the articles of later boxes are named.
    void takeBoxArticles();
    // Hands the device tag of a function to the project (nothing without a project).
    void storeFunctionDeviceTag(const DMFunctionHandle& function, const EString& tag);
    // The data of the cable a cable page documents (a later cable on the page replaces an
    // earlier one).
    void setPageCableData(const ZefPageCableData& data) { m_pageCableData = data; }
    const ZefPageCableData& getPageCableData() const { return m_pageCableData; }

    // Report pages and placed forms. The page type a placeholder text of the page stands on:
    // that of the first placed form, else that of the page when it is a report page; 0.
    unsigned char getFormPageType(const DMHandleBase& object) const;
    // Hands a placeholder text to the placed forms (their group takes it) and to the page's
    // report-page record.
    void addFormPlaceHolderText(const DMHandleBase& object, int placeholderId, const EMultiLangString& text);
    // A strip or plug the page shows (an empty text is dropped).
    void addStripDesignation(const EString& designation);
    // A form placed on the page by a mounting-plate caption, and its group reference.
    void addPlacedFormInfo(const ZefOnePlacedFormInfo& info) { m_vecPlacedForms.push_back(info); }
    void addPlacedFormReference(const DMGroupReferenceHandle& reference)
    {
        m_vecPlacedFormReferences.push_back(reference);
    }
    const ZefOneFormPageInfo& getFormPageInfo() const { return m_formPageInfo; }
    // The name of the cable a cable page documents (its placeholder text -2799).
    void setCableName(const EString& name) { m_sCableName = name; }
    const EString& getCableName() const { return m_sCableName; }

protected:
    void addUsedV5PlaceHolderId(int) override {}
    bool isV5PlaceHolderIdUsed(int) override { return false; }

private:
    // One page record of the page record table.
    void readRecord(const ZefReaderRow& row, ZefEntry& entry);
    // Names the values of the page's records that the new page did not take, each with the old
    // file and line of its record and the page's name; forgets them. The page's finishing ends
    // with it.
    void nameValuesNotTaken();
    // The value of a text, language-text or time record the page keeps (empty when the record
    // did not come).
    const EString& text(int record) const;
    const EMultiLangString& languageText(int record) const;
    ETime time(int record) const;
    // The host page receives the values of the page records as properties, in the order of the
    // page record table.
    void writeMappedProperties();
    void writeRecordProperty(ZefPageRecordKind kind, int record, int first, EPropertyDef& def, EPropDescr& descr);
    // getMappedProperty for a page record's value (as a message shows it; empty for none): a
    // value that the company's property mapping gives no host property for is not converted and
    // is named with the place of its record and the page (ZefUnmappedValues).
    bool getMappedValueProperty(int record, const EString& value, EPropertyDef& def, EPropDescr& descr) const;
    // The value of a record that is written whether or not it came, as a message shows it:
    // empty when the record did not come.
    EString valueTextIfRead(int record, const EString& value) const;
    // The form of a graphical form page: the form named after the page's form and parameter set,
    // else a copy of the page's form under that name.
    void findOrCopyGraphicalForm(unsigned char lookupType);
    // The form of a form and parameter set, named setFormName ("<form>_<set>"), of a type: the
    // one of the page's database when there is one; otherwise a copy of the page's form (the
    // one named like the page's form, of the type) under that name, which takes the
    // placeholders of the parameter set that setOfCopy answers (asked for a copy only; null for
    // none). False when there is neither; form is the one found or the copy.
    bool findOrCopyFormOfSet(const EString& setFormName, unsigned char type,
                             const std::function<ZefV5GetParameterSet*()>& setOfCopy, FormHandle& form, bool& copied);
    EString documentFileText() const;
    // Where the page stands (its name, else the name of its old document), with the old file and
    // line of the record when the page read it: "DEMO line 24, page 4/A1/L1"; the page alone
    // without a record (0).
    ZefPlace pagePlace(int record = 0) const;
    // A form of a terminal or plug diagram without column values makes the page a special
    // terminal diagram.
    void checkSpecialTerminalDiagram();

    // Finishing phases.
    void finishMacroPage();
    void createMacroBox(const ERectangle& rectangle, const EString& macroName);
    // Phases that work on devices, forms and cables; each is filled in with the classes it
    // finishes (placement names, collected lists, connection updates, report pages, cable pages,
    // manual placement, report-form graphics, alignment of the first placed form).
    void createPlacedFormEvaluationBlocks();
    // The functions of a placement page take the names the host's placement sets evaluate
    // (ZefPagePlacementNames.cpp); the changes the user should know of become project messages.
    void evaluatePlacementNames();
    void evaluatePlacementNames(ZefBmkSet& set, std::vector<ZefNameChange>& changes, bool adjustVisibleNames);
    void handOverCollectedLists();
    // Hands a list of pair cross-references to the project (kept without a project).
    void flushPairs(std::vector<std::pair<DMFunctionHandle, int>>& pairs,
                    void (ZefProject::*pfnAdd)(const DMFunctionHandle&, int));
    // The host recomputes the connections of a page that connects by itself (not on pages of a
    // macro project).
    void updatePageConnections();
    // Report pages of a host page type: the placeholder texts take the text format of the
    // form's own one, marker symbols move beside the nearest terminal, and the host's
    // connection manager runs on the page.
    void finishReportPageSymbols(unsigned char pageType);
    void copyFormPlaceHolderTextFormat();
    // Marker symbols (symbol 255 of the base symbols) in line with the nearest terminal of
    // another symbol move to 1.0 beyond that terminal, in the terminal's direction.
    void alignMarkerSymbolsToTerminals();
    // A cable page becomes a cable-layout form of its cable (ZefPageCableLayout.cpp).
    void finishCableLayoutPage();
    void convertCablePage(const FormHandle& form);
    void updateConnectionsAsSchematicPage();
    EString collectCableWires() const;
    void moveGraphicsIntoForm(FormHandle& form);
    // The cable name as a form name: "*?\./:>< " become "_".
    void sanitizeCableName();
    // Placed symbols connected to a function that the host places by itself are placed by hand.
    void placeSymbolFunctionsManually();
    // The graphics of a report page's form stay on the page (ZefPageReportForms.cpp).
    void copyReportFormGraphics(unsigned char pageType);
    void completeFormPageInfo(unsigned char pageType);
    // The form of a parts list or list page generated with a parameter set: the form named after
    // the page's form and the set, else a copy of the page's form under that name.
    void findOrCopyParameterSetForm(unsigned char pageType, const EString& setName);
    // The first placed form moves to where the page shows its placeholder texts.
    void alignPlacedFormToPlaceHolderTexts();

    ZefProject* m_pProject;
    ZefPageDesignation m_designation;
    int m_iOldPageType = 0; // record 902
    // The texts, language texts and times of the page records that the host page receives as
    // their mapped properties, by record number (ZefPageRecordTable.cpp says which are which).
    std::map<int, EString> m_mapTexts;
    std::map<int, EMultiLangString> m_mapLanguageTexts;
    std::map<int, ETime> m_mapTimes;
    int m_iRasterCode = 0;        // record 909: old grid code
    EString m_sFormName;          // record 910: form of the page
    int m_iScale = 0;             // record 912: old scale
    bool m_bScaleDropped = false; // a scale the page's type does not keep
    bool m_bMappedFlag = false;   // record 915: a flag the host page receives as its mapped property
    EString m_sDocumentFile;      // record 922: file name of a page document
    // Where each page record was read (old file and line).
    std::map<int, ZefPlace> m_mapRecordPlaces;
    PageHandle m_hPage;
    mutable std::vector<DmgBaseReferenceHandle> m_vecBaseReferences;
    std::vector<DMFunctionHandle> m_vecSymbolFunctions;
    std::vector<DMFunctionHandle> m_vecMainFunctions;
    std::vector<std::pair<DMFunctionHandle, int>> m_vecPairCrossReferences;
    std::vector<std::pair<DMFunctionHandle, int>> m_vecFluidPairCrossReferences;
    std::vector<std::map<int, V5Artikel>> m_vecBoxArticles;
    // The place of each box of m_vecBoxArticles, for a message.
    std::vector<EString> m_vecBoxPlaces;
    // The values of the article records of each box of m_vecBoxArticles, and the box.
    std::vector<std::pair<ZefRecordsRead, ZefValueOwner>> m_vecBoxArticleValues;
    // The page gave the articles of its first boxes to its cable.
    bool m_bBoxArticlesToCable = false;
    bool m_bGraphicalFormPage = false; // record 926
    EString m_sReportData;             // record 924
    // The values of the page's records until the code that writes them takes them.
    ZefRecordsRead m_recordsRead;
    EString m_sParameterSetBase; // record 926
    std::vector<EString> m_vecBeginMarkers;
    std::vector<EString> m_vecEndMarkers;
    bool m_bSpecialTerminalDiagram = false;
    ZefOneFormPageInfo m_formPageInfo;
    std::vector<ZefOnePlacedFormInfo> m_vecPlacedForms;
    std::vector<DMGroupReferenceHandle> m_vecPlacedFormReferences;
    EString m_sCableName;
    ZefPageCableData m_pageCableData;
    // The cable record went to the project (with the articles of the first three boxes).
};
