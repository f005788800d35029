/*
 * Turns draw-command records into drawing elements, keeps them in drawing order and later creates
 * their host graphics. Attribute records change only a running set of line attributes, and a new
 * element receives a copy of that set, so the order of the records decides how an element looks.
 * The factories report through flags whether the line type is to be reset and whether the element
 * is a text, which matters for its layer. Copying a container clones its elements, while the lists
 * handed out hold plain pointers into it.
 */
#include "document/ZefBaseDrawElementContainer.h"

#include "document/ZefArc.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefCircle.h"
#include "document/ZefDrawstringText.h"
#include "document/ZefEllipse.h"
#include "document/ZefLine.h"
#include "document/ZefPolyLine.h"
#include "document/ZefRectangle.h"
#include "document/ZefSegment.h"

#include <utility>

// The clones are made in the body because they need the base part, whose document supplies the
// scale. A forced layer still waiting in the source is copied too, so both containers can use it
// once.
ZefBaseDrawElementContainer::ZefBaseDrawElementContainer(const ZefBaseDrawElementContainer& other)
    : ZefBaseComponent(other), m_iForcedLayer(other.m_iForcedLayer), m_currentAttributes(other.m_currentAttributes)
{
    cloneElementsOf(other);
}

ZefBaseDrawElementContainer& ZefBaseDrawElementContainer::operator=(const ZefBaseDrawElementContainer& other)
{
    // Without this test a self-assignment would delete the elements before they could be cloned.
    if (this == &other)
        return *this;
    // The base part is assigned before the cloning, which reads the scale through m_pDocument.
    ZefBaseComponent::operator=(other);
    deleteElements();
    m_iForcedLayer = other.m_iForcedLayer;
    m_currentAttributes = other.m_currentAttributes;
    cloneElementsOf(other);
    return *this;
}

ZefBaseDrawElementContainer::~ZefBaseDrawElementContainer() { deleteElements(); }

// Pointers obtained earlier from getElements() dangle after this call.
void ZefBaseDrawElementContainer::deleteElements() { m_elements.clear(); }

void ZefBaseDrawElementContainer::cloneElementsOf(const ZefBaseDrawElementContainer& other)
{
    const double dScale = m_pDocument ? m_pDocument->getScaleFactor() : 0.0;
    for (const std::unique_ptr<ZefDrawBaseElement>& pElement : other.m_elements)
        addDrawElement(pElement->clone(this, dScale).release());
}

std::vector<ZefDrawBaseElement*> ZefBaseDrawElementContainer::getElements() const
{
    std::vector<ZefDrawBaseElement*> elements;
    elements.reserve(m_elements.size());
    for (const std::unique_ptr<ZefDrawBaseElement>& pElement : m_elements)
        elements.push_back(pElement.get());
    return elements;
}

void ZefBaseDrawElementContainer::addDrawElement(ZefDrawBaseElement* pElement)
{
    // Owned before the list grows: an element is not lost when the list cannot take it.
    std::unique_ptr<ZefDrawBaseElement> pOwned(pElement);
    if (pOwned)
        m_elements.push_back(std::move(pOwned));
}

// Works on a copy, so the layer chosen here never enters the running attributes. A forced layer
// comes first, then a current layer other than 0, then the standard layer. With current layer 0
// and standard layer 100, a line goes to layer 100 but a text to 108.
void ZefBaseDrawElementContainer::applyAttributeRule(ZefDrawBaseElement& element, bool bText)
{
    ZefGraphicalAttributes attributes(m_currentAttributes);
    if (m_iForcedLayer != -1) {
        attributes.setLayer(static_cast<short>(m_iForcedLayer));
        m_iForcedLayer = -1;
    } else if (m_currentAttributes.getLayer() == 0) {
        const short sStandard = getStandardLayer();
        attributes.setLayer(bText && sStandard == 100 ? 108 : sStandard);
    }
    element.setAttributes(attributes);
}

bool ZefBaseDrawElementContainer::processDrawCommand(ZefEntry& entry)
{
    const int iCommand = entry.getFieldInt(0);
    if (iCommand == 10 || iCommand == 16 || iCommand == 20) {
        setLineAttributes(iCommand, entry);
        return true;
    }
    // Field 1 separates the two uses of command 19: 0 falls through and starts a new polyline, any
    // other value continues the last element.
    if (iCommand == 19 && entry.getFieldInt(1) != 0) {
        addPointToLastElement(entry);
        return true;
    }
    std::unique_ptr<ZefDrawBaseElement> pElement;
    bool bReset = false;
    bool bText = false;
    if (!createDrawElement(iCommand, entry, pElement, bReset, bText))
        return false;
    // The command was known but its factory gave no element. The record still counts as handled,
    // and neither the line type nor a waiting forced layer is touched.
    if (!pElement)
        return true;
    // Done before the attributes are copied, so the new element already gets line type 7. Later
    // elements keep it until a command 10 or 16 sets another.
    if (bReset) {
        // Ellipses and polylines start a new run of line type 7.
        m_currentAttributes.setLineType(7);
        m_currentAttributes.setVisibilityFlag(true);
    }
    applyAttributeRule(*pElement, bText);
    addDrawElement(pElement.release());
    return true;
}

bool ZefBaseDrawElementContainer::createDrawElement(int iCommand, ZefEntry& entry,
                                                    std::unique_ptr<ZefDrawBaseElement>& pElement, bool& bReset,
                                                    bool& bText)
{
    switch (iCommand) {
    case 1:
        pElement = ZefLine::createFromDrawCommand(this, entry);
        return true;
    case 2:
        pElement = ZefRectangle::createFromDrawCommand(this, entry, false, false);
        return true;
    case 3:
        pElement = ZefRectangle::createFromDrawCommand(this, entry, true, false);
        return true;
    case 254:
        pElement = ZefRectangle::createFromDrawCommand(this, entry, false, true);
        return true;
    case 4:
        pElement = ZefCircle::createFromDrawCommand(this, entry, false);
        return true;
    case 5:
        pElement = ZefCircle::createFromDrawCommand(this, entry, true);
        return true;
    case 6:
        pElement = ZefArc::createFromDrawCommand(this, entry);
        return true;
    case 7:
        pElement = ZefSegment::createFromDrawCommand(this, entry, false);
        return true;
    case 8:
        pElement = ZefSegment::createFromDrawCommand(this, entry, true);
        return true;
    case 11: {
        const double dScale = m_pDocument ? m_pDocument->getScaleFactor() : 0.0;
        pElement = ZefDrawstringText::createFromDrawCommand(this, entry, dScale);
        bText = true;
        return true;
    }
    case 17:
    case 18:
        pElement = ZefEllipse::createFromDrawCommand(this, entry, iCommand == 18);
        bReset = true;
        return true;
    case 19:
        pElement = ZefPolyLine::createFromDrawCommand(this, entry);
        bReset = true;
        return true;
    default:
        return false;
    }
}

// The attributes are applied again after the point, so the whole element takes those current at
// this record, not only its new part. With no element yet, the record has no effect.
void ZefBaseDrawElementContainer::addPointToLastElement(ZefEntry& entry)
{
    if (m_elements.empty())
        return;
    ZefDrawBaseElement* pLast = m_elements.back().get();
    if (ZefPolyLine* pPolyLine = dynamic_cast<ZefPolyLine*>(pLast))
        pPolyLine->addPoint(entry);
    applyAttributeRule(*pLast, dynamic_cast<ZefDrawstringText*>(pLast) != nullptr);
}

// Command 20 sets only width and end type. Commands 10 and 16 both set line type and pen; 10 reads
// pattern length and width from fields 3 and 4, while 16 fixes them at 4 and 0. Either one
// therefore replaces a width set by an earlier 20 but leaves its end type.
void ZefBaseDrawElementContainer::setLineAttributes(int iCommand, const ZefEntry& entry)
{
    if (iCommand == 20) {
        m_currentAttributes.setLineWidth(entry.getFieldInt(1));
        m_currentAttributes.setLineEndType(entry.getFieldInt(2));
        return;
    }
    m_currentAttributes.setLineType(entry.getFieldInt(1));
    m_currentAttributes.setPenId(entry.getFieldInt(2));
    if (iCommand == 10) {
        m_currentAttributes.setPatternLength(entry.getFieldInt(3));
        m_currentAttributes.setLineWidth(entry.getFieldInt(4));
    } else {
        m_currentAttributes.setPatternLength(4);
        m_currentAttributes.setLineWidth(0);
    }
}

bool ZefBaseDrawElementContainer::importDrawElements(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                                     DmgInstanceHandle& hBase, unsigned int uFirst)
{
    // With three elements and uFirst 1, the second and third are created; a uFirst of 3 or more
    // creates nothing.
    for (size_t i = uFirst; i < m_elements.size(); ++i)
        m_elements[i]->createInstance(ulDatabaseId, hGroup, hBase);
    return true;
}

ZefRectangle* ZefBaseDrawElementContainer::getFirstRectangleAndRemoveItFromDrawElementList()
{
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
        if (ZefRectangle* pRectangle = dynamic_cast<ZefRectangle*>(it->get())) {
            // Ownership is given up before the erase, which would otherwise delete the rectangle
            // being returned.
            it->release();
            m_elements.erase(it);
            return pRectangle;
        }
    }
    return nullptr;
}

// Line width, line end type and layer keep their current values.
void ZefBaseDrawElementContainer::initForZefDrawString()
{
    m_currentAttributes.setLineType(7);
    m_currentAttributes.setVisibilityFlag(true);
    m_currentAttributes.setPenId(1);
    m_currentAttributes.setPatternLength(4);
}
