#pragma once

#include "document/ZefTextAttributes.h"

class ZefEntry;

// One positioned property text of a drawing string that describes a device
// (record 116021): where it stands, which property it shows, how it looks.
class ZefDrawStringFunctionText {
public:
    explicit ZefDrawStringFunctionText(const ZefEntry& entry);

    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    // Bit 2: device tag, 4: part number, 16: article text, 8: integer property.
    int getSelectorFlags() const { return m_iSelector; }
    const ZefTextAttributes& getTextAttributes() const { return m_textAttributes; }

private:
    int m_iX = 0;
    int m_iY = 0;
    int m_iSelector = 0;
    ZefTextAttributes m_textAttributes;
};
