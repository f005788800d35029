#include "forms/ZefOnePlacedFormInfo.h"

#include <projmodel/DMEvaluationBlock.h>

ZefOnePlacedFormInfo::~ZefOnePlacedFormInfo() = default;

bool ZefOnePlacedFormInfo::isValid() const
{
    return m_hReference.isValid() && m_hReference.getDocumentationType() == 29;
}

unsigned char ZefOnePlacedFormInfo::getType() const
{
    return m_hReference.isValid() ? m_hReference.getDocumentationType() : 0;
}

void ZefOnePlacedFormInfo::setPlacedForm(const DMGroupReferenceHandle& reference, const DmgGroupHandle& group,
                                         const EString& text)
{
    m_hReference = reference;
    m_hGroup = group;
    addValue(0, text);
}

void ZefOnePlacedFormInfo::createEvaluationBlock(const PageHandle& page) const
{
    if (!page.isValid())
        return;
    DMEvaluationBlock block = DMEvaluationBlock::createEmbedded(m_hReference);
    block.setPages({page});
    block.setDeviceTag(getDeviceTagText());
    block.setType(static_cast<char>(m_hReference.getDocumentationType()));
    block.setForm(m_hReference.getFormName());
    block.setAutoDescribe(true);
    block.setUseFormForUpdate(true);
}
