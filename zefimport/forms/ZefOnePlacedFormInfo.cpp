/*
 * Turns a form placed on a page into an evaluation block on its reference. setPlacedForm files the
 * placement text under key 0, and the base class holds it beside texts added under other keys. As
 * the base yields no tag once a second key exists, nameDeviceTagDropped then reports the values
 * behind the lost tag. These must have been handed over by keepDeviceTagRead before
 * createEvaluationBlock runs.
 */
#include "forms/ZefOnePlacedFormInfo.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <projmodel/DMEvaluationBlock.h>

#include <climits>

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

void ZefOnePlacedFormInfo::keepDeviceTagRead(ZefRecordsRead& tagRead, const ZefValueOwner& owner)
{
    // The bounds span the whole int range, so they hold nothing back.
    tagRead.handOver(INT_MIN, INT_MAX, m_tagRead);
    m_tagOwner = owner;
}

void ZefOnePlacedFormInfo::createEvaluationBlock(const PageHandle& page)
{
    if (!page.isValid())
        return;
    DMEvaluationBlock block = DMEvaluationBlock::createEmbedded(m_hReference);
    block.setPages({page});
    // Type 29 is a device form, so a tag needs exactly one non-empty text, all under one key.
    const EString deviceTag = getDeviceTagText();
    block.setDeviceTag(deviceTag);
    nameDeviceTagDropped(deviceTag);
    block.setType(static_cast<char>(m_hReference.getDocumentationType()));
    block.setForm(m_hReference.getFormName());
    block.setAutoDescribe(true);
    block.setUseFormForUpdate(true);
}

void ZefOnePlacedFormInfo::nameDeviceTagDropped(const EString& deviceTag)
{
    // The texts of the other kinds the form collected, by their placeholder numbers.
    EString others;
    // Keys come in ascending order without key 0: 0, 10 and 20 give "10, 20".
    for (int key : getCollectedKeys())
        if (key != 0)
            others += (others.isEmpty() ? EString() : EString(L", ")) + EString::number(static_cast<long long>(key));
    // Nothing is reported when the block got its tag, or when no other key explains the missing
    // one.
    if (!deviceTag.isEmpty() || others.isEmpty()) {
        m_tagRead.forget();
        return;
    }
    const EString reason =
        ZefErrorManager::text(ZefMessageId::ReasonCaptionFormCollectsTexts, m_hReference.getFormName(), others);
    m_tagRead.takeLastNamed({853}, ZefMessageId::NotConvertedBecause, reason);
    m_tagRead.takeLastNamed({10, 109004}, ZefMessageId::NotConvertedBecause, reason);
    m_tagRead.nameNotTaken(m_tagOwner);
}
