#pragma once

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefPropInstPosition.h"
#include "document/ZefBaseComponent.h"
#include "frame/ZefUnmappedValues.h"

#include <attrlib/EPropertyValue.h>
#include <corekit/EMultiLangString.h>
#include <projmodel/DMContextPropertyInstance.h>

class ZefKindDeviceTagParser;

// The common base of every placed old symbol that becomes a host object with a device tag
// (symbol instances and what derives from them, boxes, cross-section points). It keeps the
// device designation, the descriptive texts, the position of the device-tag text and the
// placed-symbol flag of record 95, and puts them onto the host function once it exists.
class ZefBaseSymbolInstance : public ZefBaseComponent {
public:
    // Kind of object whose property texts are moved: 0 symbol instances, 1 boxes; 2 applies
    // the justification rule of rotated device tags.
    enum ZefDeviceType { eSymbolInstance = 0, eBox = 1, eRotatedTagRule = 2 };

    explicit ZefBaseSymbolInstance(ZefBaseDocument* pDocument);
    ZefBaseSymbolInstance(const ZefBaseSymbolInstance& other) = default;
    ZefBaseSymbolInstance& operator=(const ZefBaseSymbolInstance& other) = default;
    ~ZefBaseSymbolInstance() override = default;

    EString getClassName() const override { return L"ZefBaseSymbolInstance"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    const EString& getRealBmk() const { return m_designation.getRealBmk(); }
    const EString& getVisibleBmk() const { return m_designation.getVisibleBmk(); }
    const EString& getElektrKenngroessen() const { return m_sElektrKenngroessen; }
    void setElektrKenngroessen(const EString& text) { m_sElektrKenngroessen = text; }
    const EMultiLangString& getZusatzText() const { return m_zusatzText; }
    void setZusatzText(const EMultiLangString& text) { m_zusatzText = text; }
    const EMultiLangString& getFunktionsText() const { return m_funktionsText; }
    void setFunktionsText(const EMultiLangString& text) { m_funktionsText = text; }
    const EMultiLangString& getRealFunktionsText() const { return m_realFunktionsText; }
    void setRealFunktionsText(const EMultiLangString& text) { m_realFunktionsText = text; }
    const EMultiLangString& getGravierText() const { return m_gravierText; }
    void setGravierText(const EMultiLangString& text) { m_gravierText = text; }
    const EMultiLangString& getEinbauOrt() const { return m_einbauOrt; }
    void setEinbauOrt(const EMultiLangString& text) { m_einbauOrt = text; }
    const ZefPropInstPosition& getDeviceTagPropertyInst() const { return m_deviceTagPosition; }
    void setDeviceTagPropertyInst(const ZefPropInstPosition& position) { m_deviceTagPosition = position; }
    const ZefDeviceDesignation& getZefDeviceDesignation() const { return m_designation; }
    // Takes the visible tag and then the full tag (without line feeds) of another designation.
    void setDeviceDesignation(const ZefDeviceDesignation& designation);
    // The placed-symbol flag of record 95.
    bool getRecord95Flag() const { return m_bPlacedSymbolFlag; }
    // A later part of a multi-part device: its visible tag, when the device (made of the first
    // part) shows another, is named with the first part's tag in its place.
    void takePartOfDevice(const ZefBaseComponent& device) override;

    // Writes the descriptive texts as properties of the new function and takes them (take): a
    // text of records 11 to 15 that no step writes is named as not converted after the import.
    void importProperties(FunctionBaseHandle& hFunction);
    // The displayed property text of a property on a placement; invalid when it has none.
    static DMContextPropertyInstanceHandle getPropertyInstance(const SymbolReferenceHandle& hReference,
                                                               const EPropDescr& descr);
    // Moves, turns, justifies and sizes a displayed property text as the position says. A
    // position that found no text to move in any call is named once the import ends.
    void importPropertyInstanceMovements(SymbolReferenceHandle& hReference, bool bHideOthers, const EPropDescr& main,
                                         const EPropDescr& alternative, const ZefPropInstPosition& position,
                                         bool bUseAlternative, ZefDeviceType eDeviceType);
    // Leading line feeds of the visible name format become an offset of the name text.
    void adjustLineFeedsinVisibleName(SymbolReferenceHandle& hReference);
    // Puts the craft text of the fluid option in front of the full tag of a fluid symbol.
    void addFluidUserDefined();
    // The parser of the tag of a box or a device end terminal: the fluid one (the craft text
    // then goes in front of the full tag first, addFluidUserDefined) or the box one.
    const ZefKindDeviceTagParser& boxTagParser(bool bFluid);

    // Text height of an old size code (the take-from-layer value for code 0); codes beyond
    // the table count as the nearest code of the table.
    static double textHeightOfSizeCode(int iCode);

protected:
    // Names the position records that moved no text (the placement shows none of the texts they
    // place), whatever took them.
    void nameBeforeValues() override;
    // The kind of object that the values of this component are named by when the company's
    // property mapping does not map their old property.
    virtual ZefUnmappedValues::Kind valueKind() const { return ZefUnmappedValues::Kind::PlacedSymbol; }
    // Sets the host property that the company's property mapping gives the old property (the
    // look-up's first argument as the caller passes it) to the value. A value that the mapping
    // gives no host property for is not converted: it is named with this component's kind and
    // place (ZefUnmappedValues).
    void writeMappedValue(FunctionBaseHandle& hFunction, unsigned short uLookUp, int iOldProperty,
                          const EPropertyValue& value) const;

    ZefDeviceDesignation m_designation;

private:
    // A position record that was applied, and whether it found a text to move.
    struct PositionUse {
        int iRecord = 0;
        ZefRecordPlace place;
        bool bMoved = false;
    };
    void notePositionUse(const ZefPropInstPosition& position, bool bMoved);
    std::vector<PositionUse> m_positionUses;
    // Reads field 0 of a record 12 to 15 into the multi-language text.
    void readDescriptiveText(const ZefEntry& entry, EMultiLangString& text);
    // Height of a size code for step "size found"; marks the symbol hidden for negative codes.
    // Moves a displayed property text by the offset of the position (a box's text from its own
    // reference point).
    void moveText(DMContextPropertyInstanceHandle& hMoved, const ZefPropInstPosition& position,
                  ZefDeviceType eDeviceType) const;
    void applySize(DmgTextInfo& info, const ZefPropInstPosition& position, bool bHideOthers,
                   DMContextPropertyInstanceHandle& hMoved, bool& bHidden) const;

    EString m_sElektrKenngroessen;
    EMultiLangString m_zusatzText{1};
    EMultiLangString m_funktionsText{1};
    EMultiLangString m_realFunktionsText{1};
    EMultiLangString m_gravierText{1};
    EMultiLangString m_einbauOrt{1};
    // Record 95, bit 0 of its first character: the placed-symbol flag (property 40220 "F05").
    bool m_bPlacedSymbolFlag = false;
    ZefPropInstPosition m_deviceTagPosition;
};
