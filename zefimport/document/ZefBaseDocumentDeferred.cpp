// The steps of ZefBaseDocument::finish() that work off what components left for the end
// of the document: deferred components (dimensions), connection definition points without
// a line, and the lines that cable components draw between connection definition points.

#include "devices/ZefConnDefLineData.h"
#include "document/ZefBaseComponent.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefConnectionDesignation.h"
#include "document/ZefDimensionChains.h"
#include "frame/ZefPropertyId.h"

#include <corekit/EBaseException.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMContextPropertyInstance.h>

void ZefBaseDocument::processDeferredImportedObject()
{
    // Deferred components were handed over with their imported flag set; the
    // dimension chains they form are drawn by the dimension processing. What is
    // left is deleted here, once.
    ZefDimensionChains::process(*this, getDeferredImportedObjects());
    // What of them the dimensions did not take is named before they go.
    for (ZefBaseComponent* pComponent : getDeferredImportedObjects())
        pComponent->nameValuesNotTaken(FunctionBaseHandle());
    deleteDeferredComponents();
}

void ZefBaseDocument::adjustConnectionDefinitionsWithoutLine()
{
    DMTransactionHelper transaction(false);
    // The function-definition tag of each point is adjusted by the connection
    // designations; the list itself stays until the document is destroyed.
    for (ConnectionDefinitionPointHandle& hPoint : m_connectionDefinitionsWithoutLine)
        ZefConnectionDesignation::adjustFunctionDefinitionTag(hPoint, this, nullptr);
    transaction.commit();
}

void ZefBaseDocument::addConnDefLineData(const ZefConnDefLineData& line) { m_connDefLineData.push_back(line); }

void ZefBaseDocument::processConnDefLineData()
{
    // Each line hands its data to the connection definition points on it (articles and
    // property texts to the first only); a line without a point becomes a free text.
    for (ZefConnDefLineData& line : m_connDefLineData) {
        const ERectangle span(line.m_start, line.m_end);
        DMTransactionHelper transaction(false);
        bool bMatched = false;
        for (ConnectionDefinitionPointHandle& hPoint : m_cdpsForConnDefLines) {
            const EPoint location = hPoint.getLocation();
            if (!span.contains(location))
                continue;
            const EPoint d = line.m_start - location;
            EPoint& text = line.m_textPosition;
            text.setY(text.getY() <= 0.0 ? text.getY() + d.getY() : text.getY() - d.getY());
            text.setX(text.getX() < 0.0 ? text.getX() - d.getX() : text.getX() + d.getX());
            takeOverConnDefLineData(hPoint, line, !bMatched);
            bMatched = true;
        }
        if (!bMatched) {
            DmgDocumentHandle hDocument = getDmgDocumentHandle();
            DmgTextHandle hText = DmgText::create(hDocument.getDatabaseId(), false, 2147483647L);
            if (hText.isValid()) {
                hText.setContents(line.m_displayText);
                hText.setLocation(line.m_start + line.m_textPosition);
                line.m_textAttributes.applyTo(hText, 1.0, false);
                hDocument.addMember(hText, false, true);
            }
        }
        transaction.commit();
        // Articles of a line that no point on it took are named with the line.
        line.m_articlesRead.nameNotTaken(line.m_owner);
    }
    m_connDefLineData.clear();
    m_cdpsForConnDefLines.clear();
}

void ZefBaseDocument::takeOverConnDefLineData(ConnectionDefinitionPointHandle& hPoint, ZefConnDefLineData& line,
                                              bool bWithTexts)
{
    if (!line.m_sConnectionText.isEmpty()) {
        EString designation = line.m_sConnectionText;
        if (!line.m_bBlock && designation.back() == L'\n')
            designation.pop_back();
        hPoint.setProperty(EPropDescr(ZefPropertyId::ConnectionDesignation, 0), designation);
    }
    if (!line.m_sCrossSectionValue.isEmpty()) {
        hPoint.setProperty(EPropDescr(ZefPropertyId::WireCount, 0), line.m_sCrossSectionValue);
        hPoint.setProperty(EPropDescr(31059, 0), line.m_iCrossSectionUnit); // the unit of 31002
    }
    try {
        hPoint.setProperty(EPropDescr(ZefPropertyId::SecondValue, 0), line.m_sSecondValue);
    } catch (EExceptionNoConversion& exception) {
        exception.fixMessage();
    }
    hPoint.setProperty(EPropDescr(ZefPropertyId::WireDesignation, 0), line.m_sColourText);
    if (line.m_bColourUnlisted)
        hPoint.setProperty(EPropDescr(ZefPropertyId::LanguageText20901, 1), line.m_colour);
    hPoint.setProperty(EPropDescr(ZefPropertyId::CableDescription, 0), line.m_description);
    hPoint.setProperty(EPropDescr(ZefPropertyId::EngravingText, 0), line.m_engravingText);
    if (line.m_bShieldingLine && line.m_bConnectionTextPresent)
        hPoint.setProperty(EPropDescr(ZefPropertyId::ShieldingNameFlag, 0), true);
    hPoint.setUseLocalPropertyInstances(true);
    if (!bWithTexts)
        return;
    for (const auto& slot : line.m_articles)
        ZefBaseComponent::takeWrittenArticle(
            line.m_articlesRead, slot,
            slot.second.storeArticleAt(hPoint, static_cast<short>(slot.first + 1), getZefProject()));

    ZefTextAttributes attributes = line.m_textAttributes;
    if (attributes.getAngle() == 1)
        attributes.shiftJustificationBy30();
    else
        attributes.shiftJustificationBy10();
    DmgTextInfo info;
    attributes.applyToTextInfo(info, 1.0, false);

    if (line.m_bBlock) {
        hPoint.setProperty(EPropDescr(ZefPropertyId::BlockFormat, 1), line.m_sBlockFormat);
        DMContextPropertyInstanceHandle hBlock = DMContextPropertyInstance::createEmbedded(hPoint);
        hBlock.setContextType(15);
        hBlock.setPropDescr(EPropDescr(ZefPropertyId::CableBlockText, 1));
        attributes.applyTo(hBlock, 1.0, false);
        hBlock.setLocation(line.m_textPosition);
        return;
    }
    // The colour entry shows the colour of the colour table, or the unlisted colour.
    const bool bColour = line.m_bColourUnlisted;
    const EPropDescr aEntries[] = {line.m_bShieldingLine ? EPropDescr(ZefPropertyId::ConnectionDesignation, 0)
                                                         : EPropDescr(ZefPropertyId::DeviceTag, 0),
                                   EPropDescr(line.getCrossSectionPropIdToDisplay(), 0),
                                   EPropDescr(ZefPropertyId::SecondValue, 0),
                                   bColour ? EPropDescr(ZefPropertyId::LanguageText20901, 1)
                                           : EPropDescr(ZefPropertyId::WireDesignation, 0),
                                   EPropDescr(ZefPropertyId::CableDescription, 0),
                                   EPropDescr(ZefPropertyId::EngravingText, 0)};
    const bool bReverse = attributes.getAngle() == 3;
    const int iDocking = bReverse ? 16 : 8;
    DMContextPropertyInstanceHandle hPrevious;
    for (int k = 0; k < 6; ++k) {
        const EPropDescr& entry = aEntries[bReverse ? 5 - k : k];
        DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hPoint);
        hText.setContextType(15);
        hText.setPropDescr(entry);
        hText.setLayerId(attributes.getLayer());
        hText.setTextInfo(info);
        hText.setLocation(k == 0 ? line.m_textPosition : EPoint(0.0, 0.0));
        if (attributes.isHidden())
            hText.setInvisible(true);
        if (k == 0)
            hText.setDockingStyle(iDocking);
        else
            hText.setMaster(hPrevious);
        hPrevious = hText;
    }
}
