#include <projmodel/DMMacroBoxHandle.h>
#include <projmodel/DMMacroBox.h>

// ---------------------------------------------------------------- DMMacroBoxHandle.h

int DMMacroBoxHandle::getVariantId() const { return static_cast<int>(getFieldInt("variantId")); }

void DMMacroBoxHandle::setVariantId(int iVariant) { setFieldInt("variantId", iVariant); }

// ---------------------------------------------------------------- DMMacroBox.h

void DMMacroBox::setInsertionPointActive(bool bActive) { setFieldBool("insertionPointActive", bActive); }

void DMMacroBox::setReferences(const std::vector<DmgInstanceHandle>& references)
{
    setField("references", nlohmann::json::array());
    for (const DmgInstanceHandle& h : references)
        addFieldLink("references", h);
}

void DMMacroBox::addReference(const DMHandleBase& reference) { addFieldLink("references", reference); }

std::vector<DbObjectId> DMMacroBox::getReferences() const { return getFieldLinks("references"); }

void DMMacroBox::setReferencesActive(bool bActive) { setFieldBool("referencesActive", bActive); }
