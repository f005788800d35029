#pragma once

#include "document/ZefTextAttributes.h"

#include <cstdint>

// Where a property text of a symbol variant stands (record 997032): the configuration of the
// symbol reference that shows it, its reference point, whether it follows the text before it
// (the record's reference field was 255), its position in old units, its text attributes,
// the property and index it shows and its docking style.
struct V5PropertyPlacement {
    int m_iConfiguration = 0;
    std::uint8_t m_cReferencePoint = 0;
    bool m_bMaster = false;
    int m_iX = 0;
    int m_iY = 0;
    ZefTextAttributes m_Attributes;
    std::uint16_t m_uPropId = 0;
    std::int16_t m_sPropIndex = 0;
    int m_iDockingStyle = 8;
};
