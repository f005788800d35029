#pragma once
// ZefMacro: one old macro while it is imported. It creates the host page that receives the
// macro's components (named after the macro number and variant letter), answers the
// components' questions about positions, scale, layer and page kind, and, when the reader
// finishes it, turns the page into a host macro: a macro box "VEMORA5.<n>" that references
// what the page holds, with its extent, file, name, description, database name and insertion
// point. Graphical boxes placed on the page are replaced by their plain graphics; on request
// the macro is handed to the host's window-macro service.

#include "document/ZefBaseDocument.h"
#include "forms/ZefGraphicalBoxEntry.h"
#include "forms/ZefMacroHeadData.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"

#include <projmodel/DMMacroBoxHandle.h>
#include <projmodel/PageHandle.h>
#include <sysio/EFileName.h>
#include <v5import/V5ImportRecords.h>

#include <list>
#include <memory>

class DMMacroBox;
class DmgInstanceQuery;
class EPropDescr;
class EPropertyDef;
class ERectangle;

class ZefMacro : public ZefBaseDocument {
public:
    ZefMacro(const EFileName& targetMacroFile, ZefMacroType macroType, const EString& oldFileExtension,
             const EString& macroDirectory, unsigned long databaseId, long macroNumber, int variant,
             bool storeAsWindowMacro, bool fluid);
    ZefMacro(const ZefMacro& other) = delete;
    ZefMacro& operator=(const ZefMacro& other) = delete;
    ~ZefMacro() override;

    // A new macro; the box lists of fluid-power and plug-definition boxes and the macro
    // placeholder variables start empty with it. Empty when there is no memory for the macro:
    // the macro import reports that (a failed internal check) and refuses the macro.
    static std::unique_ptr<ZefMacro> createObject(const EFileName& targetMacroFile, ZefMacroType macroType,
                                                  const EString& oldFileExtension, const EString& macroDirectory,
                                                  unsigned long databaseId, long macroNumber, int variant,
                                                  bool storeAsWindowMacro, bool fluid);

    EString getClassName() const override { return L"ZefMacro"; }
    // The macro takes its values from the head record, which its reader keeps; every record is
    // accepted. A record other than the macro's start (600, 750, 901) and the separator (940)
    // has no place in the macro: it is kept and named as a record the macro does not take.
    bool addEntry(ZefEntry& entry) override;
    // What the macro does with the records it is handed before its first component.
    static const ZefReaderTable s_readerTable;
    // Names what the macro and its head read and nothing wrote, with the owner (when bName is
    // set; else forgets it).
    void nameValuesNotTaken(const ZefValueOwner& owner, bool bName);

    // Takes the head record (every call); creates the host page on the first call. False when
    // a host exception stopped the page (the exception is shown; the macro stays not imported).
    bool import(const ZefMacroHeadData& head);
    // Finishes the document and turns the page into a macro; false when the document could
    // not be finished or no macro box could be made.
    bool finish() override;

    bool isGroupSymbolMacro() const override;
    double getScaleFactor() const override { return m_dScaleFactor; }
    DmgDocumentHandle getDmgDocumentHandle() const override;
    void computeSzPos(const ZefBaseComponent& component, EPoint& result) const override;
    short getDefaultLayer() const override { return 0; }
    const EString& getZefDocumentName() const override { return m_sDocumentName; }
    bool isSpecialTerminalDiagram() const override { return false; }
    bool isLogicalPage() const override { return m_cPageType == 1 || m_cPageType == 34; }
    // Records a graphical box placed on the page (the box import calls it while the document
    // belongs to no project); finish replaces it by its plain graphics.
    void addGraphicalBoxes(ZefGraphicalBoxEntry&& box) override;
    void addSpsBoxes(DMFunctionHandle&) override {}

    // Raster of the page in millimetres: logical macros 4.0 (2.0 when fluid), others 1.0.
    double getRasterSizeIn_mm() const;
    // The host property of an old property number; false when it is not mapped or the host
    // has no type for it.
    bool getZefPropertyDef(int oldPropertyNumber, EPropertyDef& def, EPropDescr& descr) const;

    bool isLogicalMacro() const;
    bool isPageMacro() const;
    bool isCompoundMacro() const;
    // Logical pages resize boxes to their content.
    bool forcesBoxResizement() const { return isLogicalPage(); }
    void setVariant(int variant) { m_iVariant = variant; }
    int getVariant() const { return m_iVariant; }

    const PageHandle& getPageHandle() const { return m_hPage; }
    char getPageType() const { return m_cPageType; }
    const std::list<ZefGraphicalBoxEntry>& getGraphicalBoxes() const { return m_graphicalBoxes; }

    // The text the macro box carries as its file: the target's name, with the part of its
    // directory below the macro directory in front, with its extension, upper case.
    static EString macroFileText(const EFileName& target, const EString& macroDirectory);

protected:
    void addUsedV5PlaceHolderId(int) override {}
    bool isV5PlaceHolderIdUsed(int) override { return false; }

private:
    void createPage();
    // The head's description as the page property that the company's property mapping gives old
    // property 903; a description the mapping gives no host property for is not converted and
    // is named with the macro's page name (ZefUnmappedValues).
    void writeDescription(const EString& pageName);
    // The corners of the head's box on the page (a compound macro without a box moves its
    // group to the middle of the page first).
    void spanHeadBox(const std::vector<DmgInstanceHandle>& instances, EPoint& upperLeft, EPoint& lowerRight) const;
    // What the macro box references: the page's instances, or for a group symbol's macro the
    // group of them; instances becomes what the box spans.
    void referenceInstances(DMMacroBox& box, DmgInstanceQuery& query, std::vector<DmgInstanceHandle>& instances,
                            EPoint& upperLeft, EPoint& lowerRight);
    // The box's rectangle, variant, file, name, description, database name and insertion point.
    void describeBox(DMMacroBox& box, const ERectangle& rectangle, const EString& boxName,
                     const EString& databaseName) const;
    // Puts the box on the page, checks it, names the page's functions and replaces the
    // graphical boxes by their graphics.
    void placeBoxOnPage(DMMacroBox& box);
    // The rectangle of the box from the head's box and the given instances.
    void extendByInstances(const std::vector<DmgInstanceHandle>& instances, EPoint& upperLeft,
                           EPoint& lowerRight) const;
    EPoint computeInsertionPoint(const ERectangle& rectangle) const;
    void handToWindowMacroService();
    // Replaces each recorded graphical box by the graphics of its symbol.
    void explodeGraphicalBoxes();

    std::list<ZefGraphicalBoxEntry> m_graphicalBoxes;
    EFileName m_targetMacroFile;
    EString m_sOldFileExtension;
    EString m_sMacroDirectory;
    ZefMacroType m_eMacroType;
    EString m_sDocumentName;
    PageHandle m_hPage;
    unsigned long m_ulDatabaseId;
    long m_lMacroNumber;
    int m_iVariant;
    double m_dScaleFactor = 0.0;
    ZefMacroHeadData m_head;
    bool m_bStoreAsWindowMacro;
    char m_cPageType = 0;
    bool m_bFluid;
    DMMacroBoxHandle m_hMacroBox;
    // The records the macro was handed and does not take.
    ZefRecordsRead m_recordsRead;
};
