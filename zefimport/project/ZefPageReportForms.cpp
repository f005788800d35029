// The last phases of a page's finishing that concern report forms: the graphics of the form a
// report page was generated on stay on the page (the host regenerates the report itself), and
// a form placed on the page moves to where the page shows the placeholder texts of that form.

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "project/ZefPage.h"

#include "frame/ZefPropertyId.h"
#include "project/ZefProject.h"

#include <corekit/EBaseException.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMGroupReference.h>
#include <projmodel/PlaceHolderTextHandle.h>
#include <projstore/EsFileNameUtility.h>

namespace {

// Report pages whose form keeps its graphics on the page; the project removes those forms once
// the pages are finished.
bool isRemovedReportFormType(unsigned char pageType) { return pageType == 10 || pageType == 27 || pageType == 25; }

} // namespace

void ZefPage::copyReportFormGraphics(unsigned char pageType)
{
    if (!isRemovedReportFormType(pageType) && !(m_bGraphicalFormPage && pageType == 4))
        return;
    DMTransactionHelper transaction(false);
    const FormHandle form = m_hPage.getForm();
    if (!form.isValid()) {
        transaction.commit();
        return;
    }
    const DbDatabaseId db = m_hPage.getDatabaseId();
    std::vector<DmgInstanceHandle> graphics;
    DMFormBase(form).getGraphicsAndTexts(graphics, 4);
    DmgGroupHandle group = DmgGroup::create(db, false, 2147483647);
    if (group.isValid()) {
        m_hPage.addMember(group, false, true);
        for (const DmgInstanceHandle& instance : graphics)
            group.addMember(instance.deepCopyObject2Db(db, false, false), true, true);
        if (m_pProject) {
            ++m_pProject->getFinishSummary().reportPagesConverted;
            const EString formName = m_hPage.getPropertyText(EPropDescr(ZefPropertyId::PageFormName, 0));
            if (pageType == 10)
                m_pProject->addFormNameOfType10(formName);
            else if (pageType == 27)
                m_pProject->addFormNameOfType27(formName);
            else if (pageType == 25)
                m_pProject->addFormNameOfType25(formName);
        }
        m_hPage.setProperty(EPropDescr(ZefPropertyId::PageFormName, 0), EString());
    }
    if (m_bGraphicalFormPage) {
        DMFormQuery query(db, 0);
        if (query.getForm(m_sFormName, 4) == 0 && query.first().isValid())
            DMFormBase(query.first()).setDocumentType(30);
    }
    // The user learns which form file the page's graphics came from; this note is given even
    // when messages are silenced and does not count as a warning of the import.
    const EString formFile =
        DMFormBase(form).getName() + EsFileNameUtility::getDotExtension(EsFileNameUtility::getFormType(pageType));
    // The report pages of one form are one kind.
    ZefMessages::tell(ZefMessages::At::from(L"ZefPage", 1912).alike(formFile), ZefMessageId::ReportFormKeptOnPage,
                      formFile);
    transaction.commit();
}

void ZefPage::alignPlacedFormToPlaceHolderTexts()
{
    if (m_vecPlacedFormReferences.empty())
        return;
    DMGroupReferenceHandle reference = m_vecPlacedFormReferences.front();
    if (!reference.isValid())
        return;
    EPoint position = reference.getLocation();
    const EString formName = reference.getFormName();
    DMFormQuery query(m_hPage.getDatabaseId(), 0);
    if (query.getForm(formName, 29) == 0 && query.first().isValid()) {
        const FormHandle form = query.first();
        // A page without a scale factor (0) draws at full size, as every coordinate does.
        const double scale = getScaleFactor() != 0.0 ? getScaleFactor() : 1.0;
        ERectangle bounds(0.0, 0.0, 0.0, 0.0);
        form.getBoundingBox(bounds);
        bounds.scale(scale);
        // The page text of the form's first placeholder text that the page shows: the leftmost
        // one, of those the highest.
        EPoint found(0.0, 0.0);
        EPoint onForm(0.0, 0.0);
        bool first = true;
        for (const DmgInstanceHandle& member : DmgGroupHandle(form).getMembers()) {
            if (!m_hPage.isValid())
                break;
            const PlaceHolderTextHandle text = handle_cast<PlaceHolderTextHandle>(member);
            if (!text.isValid())
                continue;
            const EPropDescr property = text.getPropDescr();
            const DMRelationDescr relation = text.getRelationDescr();
            onForm = text.getLocation();
            onForm = EPoint(onForm.getX() * scale, onForm.getY() * scale);
            DmgInstanceQuery instances(m_hPage.getDatabaseId());
            for (const DmgInstanceHandle& instance : instances.getInstancesSortedByXY(getDmgDocumentHandle())) {
                const PlaceHolderTextHandle pageText = handle_cast<PlaceHolderTextHandle>(instance);
                if (!pageText.isValid() || !(pageText.getPropDescr() == property) ||
                    !(pageText.getRelationDescr() == relation))
                    continue;
                const EPoint location = pageText.getLocation();
                if (first) {
                    found = location;
                    first = false;
                } else if (location.getX() < found.getX() ||
                           (location.getX() == found.getX() && location.getY() > found.getY())) {
                    found = location;
                }
            }
            if (!found.isNull())
                break;
        }
        if (!found.isNull()) {
            const EPoint corner = bounds.getUpperLeft();
            position =
                EPoint(found.getX() + corner.getX() - onForm.getX(), found.getY() + corner.getY() - onForm.getY());
        }
    }
    reference.setLocation(position);
}
