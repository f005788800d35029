#pragma once

#include "document/ZefGraphicalAttributes.h"

#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceHandle.h>

#include <memory>

class ZefBaseDrawElementContainer;
class DmgVisibleInstanceHandle;

// One drawing primitive of a drawing string or symbol variant: line, rectangle,
// circle, ellipse, arc, segment, polyline or text. Coordinates are kept in old
// units (0.025 mm, y downwards) and turned into host millimetres through the
// owning container when the host graphic is created.
class ZefDrawBaseElement {
public:
    // Quarter turns handed to rotate.
    enum VEMORA5ANGLE { ANGLE_90 = 1, ANGLE_180 = 2, ANGLE_270 = 3 };

    explicit ZefDrawBaseElement(ZefBaseDrawElementContainer* pContainer) : m_pContainer(pContainer) {}
    ZefDrawBaseElement(const ZefDrawBaseElement&) = default;
    ZefDrawBaseElement& operator=(const ZefDrawBaseElement&) = default;
    virtual ~ZefDrawBaseElement();

    // Creates the host graphic: embedded under the base reference when that is
    // valid, otherwise in the database and added to the group. An empty handle
    // for a degenerate element.
    virtual DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                             DmgInstanceHandle& hBase) = 0;
    // Replaces the element's graphical attributes by a full copy.
    virtual void setAttributes(const ZefGraphicalAttributes& attributes);
    // Scales the old coordinates: floor(v * factor + 0.5).
    virtual void resize(double dXFactor, double dYFactor) = 0;
    // Turns the old coordinates about the origin by quarter turns (1, 2, 3);
    // any other value leaves them as they are.
    virtual void rotate(VEMORA5ANGLE eAngle) = 0;
    // A copy of the element owned by another container.
    virtual std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                                      const double& dScale) const = 0;

    const ZefGraphicalAttributes& getAttributes() const { return m_attributes; }
    ZefBaseDrawElementContainer* getContainer() const { return m_pContainer; }

    // Degrees to radians.
    static void degreesToRadians(int iDegrees, double& dRadians);
    // Turns one old point by quarter turns.
    static void rotatePoint(VEMORA5ANGLE eAngle, int& x, int& y);
    // floor(v * f + 0.5) as an integer.
    static int scaleValue(int v, double dFactor);

protected:
    // Creates the host graphic of class TClass: embedded in the block of a valid
    // base reference (or on the reference itself when bOnReference), otherwise in
    // the database and added to the group.
    template <class TClass, class THandle>
    static THandle createHostGraphic(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase,
                                     bool bOnReference = false)
    {
        if (hBase.isValid()) {
            DmgBaseReferenceHandle hReference = handle_cast<DmgBaseReferenceHandle>(hBase);
            if (bOnReference)
                return TClass::createEmbedded(hReference);
            return TClass::createEmbedded(DMBase::getBlock(hReference));
        }
        THandle hGraphic = TClass::create(ulDatabaseId, false, 2147483647L);
        if (hGraphic.isValid())
            hGroup.addMember(hGraphic, true, true);
        return hGraphic;
    }

    // The container's host point and length of old values.
    EPoint computePoint(int x, int y) const;
    double computeSize(int iLength) const;

    void applyGraphicalAttributes(DmgVisibleInstanceHandle& hInstance) const;
    // A clone keeps every graphical attribute, the by-layer choices included.
    void copyAttributesTo(ZefDrawBaseElement& clone) const { clone.m_attributes = m_attributes; }

    ZefBaseDrawElementContainer* m_pContainer = nullptr;
    ZefGraphicalAttributes m_attributes;
};
