/*
 * Declares an arc variant with one value of its own, the fill flag, and leaves reading and
 * geometry to the arc base.
 */
#pragma once
#include "document/ZefArc.h"

// A closed arc segment, filled or not.
class ZefSegment : public ZefArc {
public:
    ZefSegment(ZefBaseDrawElementContainer* pContainer, bool bFill) : ZefArc(pContainer), m_bFill(bFill) {}

    // Commands 7 and 8: the values of command 6.
    static std::unique_ptr<ZefSegment> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                             const ZefEntry& entry, bool bFill);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    // To have an effect the flag must be set before createInstance, which hands it to createArc at
    // that moment.
    void setFillFlag(bool bFill) { m_bFill = bFill; }
    bool getFillFlag() const { return m_bFill; }

private:
    bool m_bFill = false;
};
