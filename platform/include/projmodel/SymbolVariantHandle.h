#pragma once
// A variant of a symbol (the symbol drawn in one orientation), and DMSymbolVariant::create.
// A variant is a drawing group: its graphics are its members, its property texts and contact
// image are embedded in it. Its graphical terminal definitions are kept in insertion order in
// the field "terminalDefinitions" ({"index", "position", "direction"} each).
#include <drawmodel/DmgGroupHandle.h>
#include <projmodel/DMGraphTermDef.h>

#include <vector>

class SymbolHandle;

class SymbolVariantHandle : public DmgGroupHandle {
public:
    using DmgGroupHandle::DmgGroupHandle;
    SymbolVariantHandle() = default;
    static const char* q7ClassName() { return "DMSymbolVariant"; }

    // The symbol the variant belongs to (its owner).
    bool setSymbol(const SymbolHandle& hSymbol);
    SymbolHandle getSymbol() const;
    // The variant index ("variantIdx"); 0 when never set.
    bool setVariantIdx(char cIndex);
    char getVariantIdx() const;
    // The property set shown by default ("defaultPropSet").
    bool setDefaultPropSet(unsigned char cSet);
    unsigned char getDefaultPropSet() const;

    // Graphical terminal definitions.
    bool addGraphTermDef(const DMGraphTermDef& def);
    int getGraphTermDefCount() const;
    // The definition at a position of the list (an empty definition outside it).
    DMGraphTermDef getGraphTermDef(int iPosition) const;
    std::vector<DMGraphTermDef> getGraphTermDefs() const;
    // Writes a definition back at the position of its terminal index; false outside the list.
    bool setGraphTermDef(const DMGraphTermDef& def);
    EPoint getTerminalPos(int iPosition) const { return getGraphTermDef(iPosition).getTerminalPos(); }
    char getTerminalDirection(int iPosition) const { return getGraphTermDef(iPosition).getDirection(); }

    // The graphics of the variant: its members that are neither property texts nor its
    // contact image, in creation order.
    std::vector<DmgInstanceHandle> getDrawingInstances() const;

    // A copy of the variant and everything it owns in a database, owned by nothing until it
    // is inserted into a symbol.
    SymbolVariantHandle deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const;
};

class DMSymbolVariant {
public:
    static SymbolVariantHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
