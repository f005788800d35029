#pragma once

#include "devices/ZefBaseSymbolInstance.h"
#include "devices/ZefConnectionPoint.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefMessages.h"

#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/SymbolVariantHandle.h>

#include <memory>
#include <vector>

// A placed old symbol that becomes a host function: function definition, device tag,
// main-function flag, placement type, connection-point names, properties, property-text
// positions, signal types and articles, plus connection definition points for connection
// points that carry line attributes. Terminals, cables, shields, routing points, potential
// arrows and device end terminals derive from it.
class ZefSymbolInstance : public ZefBaseSymbolInstance {
public:
    explicit ZefSymbolInstance(ZefBaseDocument* pDocument);
    ZefSymbolInstance(const ZefSymbolInstance& other) = default;
    ZefSymbolInstance& operator=(const ZefSymbolInstance& other) = default;
    ~ZefSymbolInstance() override = default;
    static std::unique_ptr<ZefSymbolInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefSymbolInstance>(pDocument);
    }

    EString getClassName() const override { return L"ZefSymbolInstance"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    DMFunctionHandle& getFunctioHandle() { return m_hFunction; }
    const std::vector<ZefConnectionPoint>& getZefConnectionPointList() const { return m_connectionPoints; }
    void setConnectionPointList(const std::vector<ZefConnectionPoint>& points) { m_connectionPoints = points; }
    // The tag that the multi-part device list chose; the import then uses it and no other.
    void setMultiPartFctDefTag(const DMFctDefTag& tag)
    {
        m_multiPartTag = tag;
        m_bMultiPart = true;
    }
    // The library, symbol and variant that the multi-part device list found for the device;
    // the placement shows them as they are, without mapping the symbol file again.
    void setMultiPartSymbolData(const DMSymbolData& symbolData) { m_multiPartSymbol = symbolData; }

    // The function-definition tag of a symbol placed with a component type; false (tag
    // unchanged) when the component type has none.
    static bool getFctDefTag(unsigned long ulDatabaseId, int iComponentType, const DMSymbolData& symbolData,
                             DMFctDefTag& tag);

    // The sensor/actor check of the running project import: the first letter of a function's
    // identifier (20013) decides the signal of its connection points.
    static void enableSensorActorCheck(const EString& sensorCodes, const EString& actorCodes);
    static void disableSensorActorCheck();

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

    // Old symbol number 256 without a visible tag on a terminal-less "_" symbol: five line
    // pieces instead of a function; true when drawn.
    bool importiereWirklinie(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    static void removeBlanksFromConnPointName(EString& name);
    // Exchanges the two connection points of a symbol that has exactly two.
    void swapConnectionPoints();
    static void adjustLogicmodelBySensorActorCheck(DMFunctionHandle& hFunction);
    // Connection definition points for connection points with line attributes (the first
    // point skipped when asked), and logical type 9 for the connection points of the special type.
    // The record of a point is taken when it holds nothing (default line attributes, no flag) or
    // something of it was written; otherwise (the symbol draws no connection point there) it is
    // named.
    void setCDPsForACLAttributes(SymbolReferenceHandle& hReference, bool bSkipFirst);

    DMFunctionHandle m_hFunction;

private:
    // A new function placed on the page (with the symbol the multi-part device list found).
    void createPlacedFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // The function-definition tag: the multi-part tag, the tag of the component type or that
    // of the symbol; project message 3 for the component types 11, 13, 15 and 51.
    void setFunctionDefinition(unsigned long ulDatabaseId, int iType, bool bGraphic, bool bFluid);
    // Graphic component types (250 to 254): placement type 7, no main function, and a
    // non-fluid one joins the page's symbol functions.
    void markGraphicFunction(bool bFluid);
    // Parses the designation into the full and visible names of the function and writes them;
    // answers them.
    ZefTagNames importDeviceTag(bool bFluid);
    // Property 40220 "F05" for a symbol placed with the flag of record 95.
    void setPlacedSymbolMark();
    // Component type 255: property 20021, no contact image, and for categories 100 and 101 the
    // function definition (1301, 99, 1) as a main function; true when the first connection point
    // stays unnamed.
    bool importComponentType255(const ZefTagNames& names);
    // Old project parameters 1215, 1266 and 1267 place the contact image beside the function.
    void placeContactImage();
    // The special component types 150 to 154 and 50.
    void importSpecialComponentType(int iType);
    // The property text 20300 of the pair cross-references of types 151 and 154.
    void createPairCrossReferenceText(int iType);
    // A connection definition point beside the terminal of a connection point with line
    // attributes (a point of several directions first takes one of them); true when made.
    bool createLineAttributePoint(SymbolReferenceHandle& hReference, const SymbolVariantHandle& hVariant,
                                  ZefConnectionPoint& point, size_t i, bool bSkipFirst);
    // Names the host's connection points. Names that the device does not get (the rules of
    // its symbol variant and component type) are named as not given.
    void importConnectionPointNames(bool bSkipFirst);
    // The name of connection point iPoint (trimmed) for the function's connection point iIndex.
    void nameConnectionPoint(int iIndex, int iPoint);
    EString trimmedName(int iPoint) const;
    // The text of its kind with the component's place as its second value, shown with the old
    // file and line of record 851.
    template <int N, class First, class... Rest,
              std::enable_if_t<ZefErrorManager::takesValues<N - 1, First, Rest...>, int> = 0>
    void outputNamesText(const ZefMessages::At& at, ZefNoteText<N> text, const First& first, const Rest&... rest) const
    {
        ZefMessages::tell(at, text, first, componentPlace(), rest...);
    }
    // "the component at PLACE", and the text shown at the old file and line of record 851.
    EString componentPlace() const;
    ZefMessages::At atNamesPlace() const;
    // The records give another number of connection points than the symbol variant has: none
    // of the names is given (nothing to name when the points hold no name).
    void reportNamesNotGiven(int iVariantPoints) const;
    // The variant numbers the point of that name beyond the points the records give.
    void reportNameBeyondThePoints(int iPoint, int iIndex) const;
    // A type-255 device keeps its first connection point unnamed.
    void reportFirstNameNotGiven() const;

    std::vector<ZefConnectionPoint> m_connectionPoints;
    // Where the first record 851 was read (empty for a device the multi-part list made).
    ZefRecordPlace m_namesPlace;
    std::vector<EString> m_aclNames;
    std::vector<int> m_aclValues2;
    std::vector<int> m_aclValues3;
    std::vector<int> m_aclValues4;
    bool m_bMultiPart = false;
    DMFctDefTag m_multiPartTag;
    DMSymbolData m_multiPartSymbol;

    static bool m_bEnableSensorActorCheck;
    static EString m_esSensorCodes;
    static EString m_esActorCodes;
};
