#pragma once

#include <attrlib/EPropDescr.h>
#include <corekit/EPoint.h>

#include <cstddef>
#include <vector>

// One text of the layout of a PLC card point: which property text, the space it takes along
// the direction, the gap before it (both in host units), whether its width is measured from
// the text when the layout is applied, whether it is shown, and for the texts of property
// 20031 the position of its language among the project's displayed languages.
struct ZefSpsLayoutElement {
    EPropDescr property;
    double dWidth = 0.0;
    double dOffset = 0.0;
    bool bVariableWidth = false;
    bool bShown = false;
    int iLanguageIndex = 0;
};

// The layout of the texts of one PLC card point: where the first text sits relative to the
// function, the direction the texts run in, and the texts in layout order. In reversed
// orientations a new text is put in front of the others.
class ZefSpsTextLayout {
public:
    ZefSpsTextLayout() = default;
    ZefSpsTextLayout(const ZefSpsTextLayout& other) = default;
    ZefSpsTextLayout& operator=(const ZefSpsTextLayout& other) = default;
    virtual ~ZefSpsTextLayout() = default;

    void setPlacement(const EPoint& origin, double dDirectionX, double dDirectionY, bool bReversed);
    void getPlacement(EPoint& origin, double& dDirectionX, double& dDirectionY, bool& bReversed) const;

    // Appends the text, or puts it in front in reversed orientations.
    void addElement(const EPropDescr& property, double dWidth, double dOffset, bool bVariableWidth, bool bShown,
                    int iLanguageIndex);
    // The texts one by one: with restart from the first; false after the last.
    bool getNextElement(EPropDescr& property, double& dWidth, double& dOffset, bool& bVariableWidth, bool& bShown,
                        int& iLanguageIndex, bool bRestart);
    // Gives the text at the front the gap; false when there is none.
    bool setFrontOffset(double dOffset);
    // True when a text of the property is part of the layout.
    bool hasElementOf(unsigned short uPropertyId) const;
    const std::vector<ZefSpsLayoutElement>& getElements() const { return m_elements; }

private:
    std::vector<ZefSpsLayoutElement> m_elements;
    std::size_t m_uCursor = 0;
    EPoint m_origin;
    double m_dDirectionX = 0.0;
    double m_dDirectionY = 0.0;
    bool m_bReversed = false;
};
