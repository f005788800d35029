#pragma once
#include "document/ZefDrawBaseElement.h"
#include "document/ZefTextAttributes.h"

#include <corekit/EMultiLangString.h>

class ZefEntry;

// A text of a drawing string or symbol variant.
class ZefDrawstringText : public ZefDrawBaseElement {
public:
    ZefDrawstringText(ZefBaseDrawElementContainer* pContainer, const double& dScale)
        : ZefDrawBaseElement(pContainer), m_dScale(dScale)
    {}

    // Command 11: values 1 x, 2 y, 3 text size, 4 angle, 5 justification; with at
    // least 7 values, value 6 is the text.
    static std::unique_ptr<ZefDrawstringText> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                                    const ZefEntry& entry, const double& dScale);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    // Sets the text angle to the turn value, then turns the position.
    void rotate(VEMORA5ANGLE eAngle) override;
    // A clone gets the given scale, the text and text attributes, and default graphical attributes.
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    void setKoord(int x, int y) { m_iX = x, m_iY = y; }
    void setWinkel(int iAngle) { m_textAttributes.setAngle(iAngle); }
    void setTextHight(int iSize) { m_textAttributes.setTextSize(static_cast<signed char>(iSize)); }
    void setZentrierung(int iJustification) { m_textAttributes.setJustification(iJustification); }
    void setText(const EMultiLangString& text) { m_text = text; }

    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    const EMultiLangString& getText() const { return m_text; }
    const ZefTextAttributes& getTextAttributes() const { return m_textAttributes; }
    double getScale() const { return m_dScale; }

private:
    int m_iX = 0;
    int m_iY = 0;
    EMultiLangString m_text;
    ZefTextAttributes m_textAttributes;
    double m_dScale = 0.0;
};
