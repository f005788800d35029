#pragma once

#include "document/ZefBaseDrawElementContainer.h"
#include "frame/ZefReaderTable.h"
#include "symbols/V5PropertyPlacement.h"
#include "symbols/V5SymbolType.h"
#include "symbols/gfkanbindung.h"

#include <corekit/EPoint.h>
#include <projmodel/DMGraphTermDef.h>
#include <projmodel/DMTerminalDirectionCompare.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>

#include <list>
#include <memory>
#include <vector>

class V5Symbol;
struct V5TermTextStyleRow;

// One variant of an old symbol (records 1105 to 1150): its drawing, its terminals (records
// 1111), its property-text placements (997032) and a few layout values (1106 to 1109). It
// writes itself into the host symbol as a variant with graphics, graphical terminal
// definitions (matched against variant 0 or numbered by its orientation) and the texts that
// show connection-point designations and the symbol's properties.
class V5SymbolVariante : public ZefBaseDrawElementContainer {
public:
    static std::unique_ptr<V5SymbolVariante> createObject(const V5Symbol* pSymbol, int iVariantNumber, bool bFluid);
    // Copies would share the drawing elements the variant deletes: use clone().
    V5SymbolVariante(const V5SymbolVariante&) = delete;
    V5SymbolVariante& operator=(const V5SymbolVariante&) = delete;
    ~V5SymbolVariante() override;

    EString getClassName() const override { return L"V5SymbolVariante"; }
    bool addEntry(ZefEntry& entry) override;
    // What a variant does with each record it takes (its symbol keeps the values).
    static const ZefReaderTable s_readerTable;

    void computePoint(int x, int y, EPoint& result) const override;
    void computeSize(int iLength, double& dResult) const override;

    int getVariantNumber() const { return m_iVariantNumber; }
    void setVariantNumber(int i) { m_iVariantNumber = i; }
    const V5Symbol* getSymbol() const { return m_pSymbol; }
    const EString& getErrMsg() const { return m_strErrMsg; }
    int getAnschlussSize() const { return static_cast<int>(m_Terminals.size()); }
    bool containsManualPropertyInstances() const { return !m_PropertyPlacements.empty(); }
    V5SymbolType getSymbolType() const;
    const std::vector<gfkanbindung>& getTerminals() const { return m_Terminals; }
    const std::vector<gfkanbindung>& getTerminalList() const { return m_TerminalList; }
    const std::list<V5PropertyPlacement>& getPropertyPlacements() const { return m_PropertyPlacements; }
    const int* getExtent1108() const { return m_Extent1108; }
    const int* getExtent1109() const { return m_Extent1109; }
    const SymbolVariantHandle& getHandle() const { return m_hVariant; }

    // The variant has a terminal, a drawing element or a property placement.
    bool isNonEmptyVariant() const;
    // How far a terminal definition of a direction lies outside its terminal (millimetres).
    void getTermAdjustment(char cDirection, double& dx, double& dy) const;

    // Quarter turns (1, 2, 3 for 90, 180, 270 degrees; other values turn the drawing only)
    // and scaling of the drawing, the terminals and the values of records 1108 and 1109.
    void rotate(int iQuarterTurns);
    void resize(double dXFactor, double dYFactor);
    // A new variant of the same symbol, number and fluid flag with copies of the drawing,
    // the terminals and the values of records 1108 and 1109; null when it cannot be made.
    std::unique_ptr<V5SymbolVariante> clone() const;
    // The contact-image variant 16 of a contactor: this variant turned a quarter and scaled
    // by 0.75 and 0.6; null when it cannot be made.
    std::unique_ptr<V5SymbolVariante> makeContactImageContactor() const;
    // Adds to target the terminal definitions (numbered after its own), graphics and
    // connection-point texts of other, all moved by the offset.
    static void mergeVariants(SymbolVariantHandle& hTarget, const SymbolVariantHandle& hOther, const EPoint& offset);
    // Moves an old terminal point from the end of its stub to the symbol body (bInward) or
    // back, for a terminal with at most one direction.
    static void correctGraphTermPos(int& x, int& y, const gfkanbindung& terminal, bool bInward);

    // Writes the variant into the host symbol once: the variant with its drawing, terminal
    // definitions (matched against base when asked, else numbered by the variant's number),
    // connection-point and property texts, and the contact image of a contactor. The answer
    // is false when a host exception occurred or the terminals did not match variant 0.
    bool importSymbolVariant(const SymbolHandle& hSymbol, bool bMatch, bool bContactImage,
                             const V5SymbolVariante* pBase);

    // The offset of connection texts used when a terminal gives no text position of its own,
    // for every variant (old parameters 1225 and 1226, or the symbol-file request).
    static void setAnschlTextPos(const EPoint& position) { s_pntAnschlTextPos = position; }
    void setAktAnschlTextPos(const EPoint& position) { m_pntAktAnschlTextPos = position; }

    // The connection-text position of a direction from the current offset: the point, the
    // attachment and the angle (turned for vertical terminals when bRotated).
    void getAnschlPosKorrektur(EPoint& point, char cDirection, int& iAttachment, double& dAngle, bool bRotated) const;

    static EPoint s_pntAnschlTextPos;

protected:
    bool importComponent(const DmgDocumentHandle&, unsigned long) override { return false; }
    short getStandardLayer() const override;

private:
    V5SymbolVariante(const V5Symbol* pSymbol, int iVariantNumber, bool bFluid);

    void addTerminal(const gfkanbindung& terminal);
    void addPropertyPlacement(const ZefEntry& entry);
    // Names a property placement whose property name the host does not know, with its record's
    // place and values: no text is made of it.
    void nameUnknownProperty(const ZefEntry& entry, const EString& property) const;
    void importGraphTermDefs();
    bool adjustGraphTermDefs(const V5SymbolVariante* pBase);
    static void renumberTerminalIdx(SymbolVariantHandle& hVariant, char cNumber);
    static bool computeTransformTypes(int& iFlags, std::vector<DMGraphTermDef>& result,
                                      const SymbolVariantHandle& hBase, const SymbolVariantHandle& hOther,
                                      int iPreference);
    static bool matchGraphTermDefs(const EPoint& offset, const DMTerminalDirectionCompare& compare,
                                   const std::vector<DMGraphTermDef>& base, const std::vector<DMGraphTermDef>& other,
                                   std::vector<DMGraphTermDef>& result);
    void createContactImage();
    // The connection-point texts (property 20028) of the variant's graphical terminal
    // definitions in the style of its symbol type, in the order of their sort criterion.
    void createTermProps(bool bContactImage);
    // The position of the next terminal's own connection text, into own; false when it gives
    // none. Sets the current connection-text offset (0 with an own position, else the default).
    bool takeTermTextPosition(std::vector<gfkanbindung>::const_iterator& cursor, EPoint& own);
    // The one connection-point text of a terminal definition in the contact image.
    void addContactImageTermText(const DMGraphTermDef& def, const V5TermTextStyleRow& style, bool bOwn,
                                 const EPoint& own);
    // The connection-point texts of a terminal definition for project configurations 2 and 1,
    // moved back by the terminal's adjustment: with P or S made the terminal's property text,
    // with both or neither given a visible copy.
    void addTermTexts(const DMGraphTermDef& def, const V5TermTextStyleRow& style, bool bOwn, const EPoint& own,
                      const EPoint& adjustment);
    bool createPropertyInstances();
    bool createImportedPropertyInstances();

    int m_iVariantNumber = 0;
    int m_MainTextPos[4] = {0, 0, 0, 0};
    int m_SecondTextPos[4] = {0, 0, 0, 0};
    int m_Extent1108[2] = {0, 0};
    int m_Extent1109[2] = {0, 0};
    // The terminal set: kept in the order of its comparator (x, then y; the file's order in
    // the standard symbol library), an equal terminal after those already there.
    std::vector<gfkanbindung> m_Terminals;
    V5TerminalOrder m_TerminalOrder;
    std::vector<gfkanbindung> m_TerminalList;
    EString m_strErrMsg;
    mutable int m_iMatchState = 0;
    int m_iDefaultPropSet = 0;
    const V5Symbol* m_pSymbol = nullptr;
    EPoint m_pntAktAnschlTextPos;
    std::list<V5PropertyPlacement> m_PropertyPlacements;
    SymbolVariantHandle m_hVariant;
    bool m_bFluid = false;
};
