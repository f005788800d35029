#include "symbols/ZefCablePartDefinition.h"

void ZefCablePartDefinition::setShieldPotentialByName()
{
    if (m_sWireNumber.containsNoCase(L"SH"))
        m_iAttributes = (m_iAttributes & ~(ATTR_PE | ATTR_SECOND_POTENTIAL)) | ATTR_SHIELD;
}
