#pragma once

#include "devices/ZefBoxAreaIndex.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EPoint.h>
#include <corekit/ERectangle.h>
#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

class ZefBaseComponent;
class ZefConnDefLineData;
class ZefGroupSymbolData;
struct ZefGraphicalBoxEntry;
class ZefProject;

// The base of every imported document: the schematic page, the macro and the
// form or plot frame. It holds the page format and the page size that follows
// from it, converts old drawing coordinates (units of 0.025 mm, y downwards from
// the top of the page) into host millimetres (y upwards), keeps the components
// whose import waits for the end of the document, and the lists that components
// fill while they are imported and that the document works off in finish().
class ZefBaseDocument : public ZefBaseObject {
public:
    // Raster of the document; 1 and 3 select the larger offset scale of special symbols.
    enum RasterSize { RASTER_SIZE_1 = 1, RASTER_SIZE_2 = 2, RASTER_SIZE_3 = 3 };

    ZefBaseDocument();
    ZefBaseDocument(const ZefBaseDocument& other) = delete;
    ZefBaseDocument& operator=(const ZefBaseDocument& other) = delete;
    ~ZefBaseDocument() override;

    EString getClassName() const override { return L"ZefBaseDocument"; }

    virtual bool isGroupSymbolMacro() const = 0;

    // An old offset relative to a component in millimetres: (x * 0.025, -y * 0.025).
    static void s_computeRelativePoint(int x, int y, EPoint& result);
    // The same, multiplied by the scale factor when that is not 0.
    virtual void computeRelativePoint(int x, int y, EPoint& result) const;
    virtual double getScaleFactor() const { return 1.0; }
    // The host document (page, macro page, form) that receives the components.
    virtual DmgDocumentHandle getDmgDocumentHandle() const = 0;
    // A component's position in millimetres on the host document.
    virtual void computeSzPos(const ZefBaseComponent& component, EPoint& result) const = 0;
    // Whether the document places the component at its own position: a form places one beyond
    // what it holds at its origin.
    virtual bool holdsPositionOf(const ZefBaseComponent& /*component*/) const { return true; }
    virtual RasterSize getRasterSize() const { return RASTER_SIZE_2; }
    virtual void cacheBaseReference(const DmgBaseReferenceHandle& hReference) const {}
    virtual void clearBaseReferenceCache() const {}
    // Layer of drawing elements that bring none.
    virtual short getDefaultLayer() const = 0;
    virtual const EString& getZefDocumentName() const = 0;
    // Works off the deferred components and the collected lists; always true.
    virtual bool finish();
    virtual ZefProject* getZefProject() const { return nullptr; }
    virtual bool isSpecialTerminalDiagram() const = 0;
    // True for a document whose content is logical (schematic) rather than graphical.
    virtual bool isLogicalPage() const = 0;
    // A graphical box placed on a page of the document, with the values it wrote onto itself: a
    // macro replaces it by its graphics when it is finished and names them then.
    virtual void addGraphicalBoxes(ZefGraphicalBoxEntry&& box) = 0;
    virtual void addSpsBoxes(DMFunctionHandle& hFunction) = 0;

    // Page format character ('0' at construction) and the page size it gives (mm).
    wchar_t getFormatCharacter() const { return m_cFormat; }
    void setFormatCharacter(wchar_t cFormat) { m_cFormat = cFormat; }
    // The value of the format record 923: its first character is the format character, and the
    // value is kept for takeFormatRecord. An empty value keeps the character.
    void setFormatRecord(const EString& value);
    // Takes the format record's value from what the document read, or names it: a character the
    // table of formats does not know (the default format stands in its place), or more than one
    // character (the first is taken).
    void takeFormatRecord(ZefRecordsRead& recordsRead) const;
    double getPageXSize() const;
    double getPageYSize() const;

    // Deferred components: a non-null one is the document's from the call on (the caller hands
    // it over with release() of its unique_ptr).
    void addDeferredImportedObject(ZefBaseComponent* pComponent);
    std::list<ZefBaseComponent*> getDeferredImportedObjects() const;

    void addCableDefinitionLineOrShielding(const DMFunctionHandle& hFunction);
    // True as soon as one function of the cable-definition list has the point in its logical area.
    bool isPlacedOnCableDefinitionLineOrShielding(const EPoint& point) const;
    void addConnectionDefinitionWithoutLine(const ConnectionDefinitionPointHandle& hPoint);
    void addCdpForConnDefLine(const ConnectionDefinitionPointHandle& hPoint);
    // A connection definition line drawn by a cable component (a copy is kept).
    void addConnDefLineData(const ZefConnDefLineData& line);

    void addBoxForPossibleResizement(const SymbolReferenceHandle& hBox);
    bool isBoxForPossibleResizement(const SymbolReferenceHandle& hBox) const;

    // Stores the placeholder text of old placeholder number 400 or 450, replacing an earlier one.
    void setSpecialPlaceHolderText(int iNumber, const PlaceHolderTextHandle& hText);

    // A black box that later components of the document look at: its function, its area on the
    // page (ZefBoxArea::onPage) and whether it is kept for possible resizing, both taken when it
    // was stored (a box's extent and location change no more until its document is finished).
    struct InsertedBlackBox {
        DMFunctionHandle hFunction;
        ERectangle area;
        bool bResizable = false;
    };
    // Appends a black-box function, once its extent is set, unless its location lies inside the
    // area of one already stored.
    void addInsertedBlackBoxFunction(const DMFunctionHandle& hFunction);
    const std::vector<InsertedBlackBox>& getInsertedBlackBoxes() const { return m_blackBoxes; }
    // The number of the first stored black box, from number `from` on, whose reach holds the
    // point: its area, grown by the resize margin for a box kept for possible resizing (where a
    // device end terminal is aligned to its edges); getInsertedBlackBoxes().size() when none.
    std::size_t nextBlackBoxReaching(const EPoint& point, std::size_t from) const
    {
        return m_blackBoxReach.firstHolding(point, from);
    }

    // Group symbols of the document by group key; the document owns them.
    void addGroupSymbolData(int iKey, ZefGroupSymbolData* pData);
    ZefGroupSymbolData* getGroupSymbolData(int iKey) const;
    // The group symbol of the lowest group key; null when the document has none.
    ZefGroupSymbolData* getFirstGroupSymbolData() const;
    // The group data of a key, made on first use.
    ZefGroupSymbolData& groupSymbolDataOf(int iKey);
    // Turns every group symbol into its host group, in key order, each in its own transaction.
    void finishZefGroupSymbolData();

protected:
    // The page position of an old point: (x * 0.025, H - y * 0.025), all three
    // terms multiplied by the scale factor when that is not 0.
    virtual void computeFgrafSzPos(const EPoint& oldPoint, EPoint& result) const;
    // The same for a component's stored position. Positions are signed: a
    // component left of or above the origin lands left of or above it.
    virtual void computeFgrafSzPos(const ZefBaseComponent& component, EPoint& result) const;
    // The position of a component on a logical document: (x * 0.025, H - y * 0.025), where H is
    // the page height (old project parameter 1228 in old units for page format '0', when
    // present) brought to a multiple of the raster: up when the remainder is 2.0 mm or more,
    // else down. Positions are signed.
    void computeRasteredSzPos(const ZefBaseComponent& component, double raster, EPoint& result) const;
    // Extends the two corners of a macro rectangle by one instance: a placed symbol and a text
    // by their location, anything else by its bounding box; the empty symbol (library 0, symbol
    // 255, variant 0) draws nothing and extends nothing. The upper-left corner takes the smaller
    // x and the larger y. False when the instance has no position.
    static bool extendByInstance(const DmgInstanceHandle& instance, EPoint& upperLeft, EPoint& lowerRight);

    virtual void addUsedV5PlaceHolderId(int iId) = 0;
    virtual bool isV5PlaceHolderIdUsed(int iId) = 0;

    // The functions of the cable-definition list whose function-definition category is 401.
    void getShieldingHandlesFromList(std::list<DMFunctionHandle>& result) const;

    // Steps of finish(); the deferred components are imported and deleted here.
    void processDeferredImportedObject();
    void adjustConnectionDefinitionsWithoutLine();
    void processConnDefLineData();

private:
    // Writes one line's data to one connection definition point on it (its articles and
    // property texts only with bWithTexts; the articles written are taken from the line's
    // records).
    void takeOverConnDefLineData(ConnectionDefinitionPointHandle& hPoint, ZefConnDefLineData& line, bool bWithTexts);
    void deleteDeferredComponents();
    void processSpecialPlaceHolderTexts();
    // The boxes kept for possible resizing as the resizing of the finished document tests them
    // (ZefBaseDocument.cpp).
    struct ResizableBoxes;
    void doBoxResizementIfNecessary();
    // Grows the first of the boxes that the function lies beside (inside its grown area but not
    // inside its area); that box is tested no more.
    void doBoxResizementIfNecessary(const FunctionBaseHandle& hFunction, ResizableBoxes& boxes);

    wchar_t m_cFormat = L'0';
    EString m_sFormatRecord; // the value of the format record that set the character
    std::list<SymbolReferenceHandle> m_boxesForResizement;
    std::list<std::unique_ptr<ZefBaseComponent>> m_deferredComponents;
    std::list<DMFunctionHandle> m_cableDefinitionLines;
    std::list<ConnectionDefinitionPointHandle> m_connectionDefinitionsWithoutLine;
    std::map<int, PlaceHolderTextHandle> m_specialPlaceHolderTexts;
    std::list<ConnectionDefinitionPointHandle> m_cdpsForConnDefLines;
    std::vector<InsertedBlackBox> m_blackBoxes;
    ZefBoxAreaIndex m_blackBoxAreas; // their areas
    ZefBoxAreaIndex m_blackBoxReach; // their reach (nextBlackBoxReaching)
    std::list<ZefConnDefLineData> m_connDefLineData;
    std::map<int, std::unique_ptr<ZefGroupSymbolData>> m_groupSymbolData;
};
