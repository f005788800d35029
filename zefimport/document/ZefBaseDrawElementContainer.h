#pragma once

#include "document/ZefBaseComponent.h"
#include "document/ZefDrawBaseElement.h"
#include "document/ZefGraphicalAttributes.h"

#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceHandle.h>

#include <memory>
#include <vector>

class ZefRectangle;

// A component made of drawing primitives (drawing strings, symbol variants).
// Draw-command records become primitives that carry a copy of the current line
// attributes and their layer; attribute records change the current attributes.
class ZefBaseDrawElementContainer : public ZefBaseComponent {
public:
    ZefBaseDrawElementContainer() = default;
    explicit ZefBaseDrawElementContainer(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
    // A copy gets its own clones of the elements.
    ZefBaseDrawElementContainer(const ZefBaseDrawElementContainer& other);
    ZefBaseDrawElementContainer& operator=(const ZefBaseDrawElementContainer& other);
    ~ZefBaseDrawElementContainer() override;

    EString getClassName() const override { return L"ZefBaseDrawElementContainer"; }

    // The host point (mm) of an old point of an element.
    virtual void computePoint(int x, int y, EPoint& result) const = 0;
    // The host length (mm) of an old length.
    virtual void computeSize(int iLength, double& dResult) const = 0;

    bool containsGraphicalElements() const { return !m_elements.empty(); }
    // Sets the three by-layer flags of the current attributes.
    void setForceLineAttributesByLayer(bool bByLayer) { m_currentAttributes.setByLayerFlags(bByLayer); }
    // The elements in drawing order; the container keeps owning them.
    std::vector<ZefDrawBaseElement*> getElements() const;

protected:
    // The layer of elements that bring none of their own.
    virtual short getStandardLayer() const = 0;

    // Handles one draw-command record; false for a command not in the table.
    bool processDrawCommand(ZefEntry& entry);
    // Appends a non-null element and owns it from then on: the caller hands it over with the call
    // (release() of the unique_ptr a factory or clone answered).
    void addDrawElement(ZefDrawBaseElement* pElement);
    int getElementCount() const { return static_cast<int>(m_elements.size()); }
    // Creates the host graphics of the elements from index uFirst on; always true.
    bool importDrawElements(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase,
                            unsigned int uFirst);
    // Takes the first rectangle out of the list; the caller owns it; null when there is none.
    ZefRectangle* getFirstRectangleAndRemoveItFromDrawElementList();
    // Line type 7, visible, pen 1, pattern length 4.
    void initForZefDrawString();
    // The layer for the next element (-1: none); used once.
    void setForcedLayer(int iLayer) { m_iForcedLayer = iLayer; }

private:
    void deleteElements();
    void cloneElementsOf(const ZefBaseDrawElementContainer& other);
    // Gives an element the current attributes with the layer of the layer rule.
    void applyAttributeRule(ZefDrawBaseElement& element, bool bText);
    // The element a draw command makes (empty when its factory fails); false for a command that
    // makes none. Ellipses and polylines ask for a reset of the line type.
    bool createDrawElement(int iCommand, ZefEntry& entry, std::unique_ptr<ZefDrawBaseElement>& pElement, bool& bReset,
                           bool& bText);
    // Command 19 with a point number: a further point of the last element.
    void addPointToLastElement(ZefEntry& entry);
    // Commands 10, 16 and 20: the current line attributes.
    void setLineAttributes(int iCommand, const ZefEntry& entry);

    std::vector<std::unique_ptr<ZefDrawBaseElement>> m_elements;
    int m_iForcedLayer = -1;
    ZefGraphicalAttributes m_currentAttributes;
};
