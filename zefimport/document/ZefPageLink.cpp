/*
 * Forwards requests of drawn components to the page, form or project behind a document. Many calls
 * find the target with dynamic_cast, which also yields null for a null pointer, so a missing
 * document takes the same path as one of another class: a neutral result, or nothing done. No
 * state is kept here; what is handed over ends up in the page, form, project or host object.
 * registerPlaceHolderText combines several of these steps and decides by the form-page type which
 * of them receive the text.
 */
#include "document/ZefPageLink.h"

#include "devices/ZefDeviceTagParser.h"
#include "document/ZefBaseDocument.h"
#include "forms/ZefFormular.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"

#include <projmodel/DMForm.h>
#include <projmodel/DMGroupReference.h>
#include <projmodel/PageHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>
#include <sysio/EFileName.h>

// What the page, form and project classes do not offer yet answers "no" here and is
// handed nothing; each question is answered by them as they grow.

bool ZefPageLink::isPage(const ZefBaseDocument* pDocument)
{
    return dynamic_cast<const ZefPage*>(pDocument) != nullptr;
}

bool ZefPageLink::isForm(const ZefBaseDocument* pDocument)
{
    return dynamic_cast<const ZefFormular*>(pDocument) != nullptr;
}

// A plot frame is itself a ZefFormular, so isForm is true for it as well; callers that treat the
// two differently must ask this question too.
bool ZefPageLink::isPlotFrame(const ZefBaseDocument* pDocument)
{
    const ZefFormular* pForm = dynamic_cast<const ZefFormular*>(pDocument);
    return pForm && pForm->isPlotFrame();
}

// Asks the document's own method instead of casting to ZefPage, so a document that is no page can
// answer yes.
bool ZefPageLink::isLogicalPage(const ZefBaseDocument* pDocument)
{
    // Pages (old page types 1, 14, 20 and 22) and logical macros.
    return pDocument && pDocument->isLogicalPage();
}

int ZefPageLink::getOldPageType(const ZefBaseDocument* pDocument)
{
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(pDocument);
    return pPage ? pPage->getOldPageType() : 0;
}

int ZefPageLink::getFormPageType(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText)
{
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(pDocument);
    return pPage ? pPage->getFormPageType(hText) : 0;
}

bool ZefPageLink::isGraphicalFormPage(const ZefBaseDocument* pDocument)
{
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(pDocument);
    return pPage && pPage->isGraphicalFormPage();
}

int ZefPageLink::getFormDocumentType(const DmgDocumentHandle& hDocument)
{
    const DMFormBase hForm(handle_cast<FormHandle>(hDocument));
    return hForm.isValid() ? static_cast<int>(hForm.getDocumentType()) : 0;
}

void ZefPageLink::setCableText(ZefBaseDocument* pDocument, const EMultiLangString& text)
{
    // Only the first string of the text is used as the cable name. A text without any language
    // leaves the name on the page as it was.
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument))
        if (text.getNumberOfLanguages() > 0)
            pPage->setCableName(text.getFirstString());
}
void ZefPageLink::addFormPlaceHolderText(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText, int iRecord,
                                         const EMultiLangString& text)
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument))
        pPage->addFormPlaceHolderText(hText, iRecord, text);
}
void ZefPageLink::addStripDesignation(ZefBaseDocument* pDocument, const EString& text)
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument))
        pPage->addStripDesignation(text);
}
// The page receives the text in each case; the form-page type then decides what else happens.
// Example: type 14, record 5 and source page "A" with a project present: the page gets the text
// under 5, the project gets the source page, the page gets "A" under -1301, and the result is
// true. With an empty source page name the result is false, though the text was still registered.
bool ZefPageLink::registerPlaceHolderText(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText, int iRecord,
                                          const EMultiLangString& text, const EString& sourcePageName)
{
    ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument);
    if (!pPage)
        return false;
    addFormPlaceHolderText(pDocument, hText, iRecord, text);
    ZefProject* pProject = pPage->getZefProject();
    const int formPageType = getFormPageType(pDocument, hText);
    // A placeholder text of a table of contents names the page it stands for.
    bool bSourcePageHandedOn = false;
    if (formPageType == 14 && !sourcePageName.isEmpty()) {
        if (pProject) {
            pProject->addPlaceHolderTextSourcePage(hText, sourcePageName);
            bSourcePageHandedOn = true;
        }
        // Under -1301 the page already received the text itself in the call above, so the page
        // name is not added under that number again. In that case the result is true only if there
        // is a project.
        if (iRecord != -1301) {
            addFormPlaceHolderText(pDocument, hText, -1301, EMultiLangString(sourcePageName));
            bSourcePageHandedOn = true;
        }
    }
    // For type 13 the project is handed the text only for these two records. This does not change
    // the result, which speaks of the source page name alone.
    if (formPageType == 13 && (iRecord == -1801 || iRecord == -1601) && pProject)
        pProject->addPlaceHolderText(hText);
    return bSourcePageHandedOn;
}
void ZefPageLink::addTypedPlaceHolderText(ZefBaseDocument* pDocument, int iPageType, int iNumber,
                                          const PlaceHolderTextHandle& hText)
{
    // The page type is narrowed to eight bits, so it must lie between 0 and 255; 256 would arrive
    // as 0.
    if (ZefFormular* pForm = dynamic_cast<ZefFormular*>(pDocument))
        pForm->addTypedPlaceHolderText(static_cast<unsigned char>(iPageType), iNumber, hText);
}
void ZefPageLink::setFormFlag(ZefBaseDocument* pDocument, int iNumber, bool bFlag)
{
    if (ZefFormular* pForm = dynamic_cast<ZefFormular*>(pDocument))
        pForm->setCableOverviewFlag(iNumber, bFlag);
}
bool ZefPageLink::writeFormErrorMessage(const DmgDocumentHandle& hDocument, const EString& text)
{
    DMFormBase form(handle_cast<FormHandle>(hDocument));
    // The message names property 13101 of the form; what 13101 holds for the host is not known here.
    if (!form.isValid())
        return false;
    form.writeErrorMessage(DMErrorMessage(EPropDescr(13101, 0), text));
    return true;
}
// The pointer leads to the form's layout values, not to a copy made here. The caller does not own
// it and must check it for null.
ZefFormLayoutValues* ZefPageLink::getFormLayout(ZefBaseDocument* pDocument)
{
    ZefFormular* pForm = dynamic_cast<ZefFormular*>(pDocument);
    return pForm ? &pForm->getLayoutValues() : nullptr;
}
// Tests and records in one call: on a form, the first call for number 7 returns true and the
// second returns false. Off a form it returns true each time and records nothing, so a caller that
// imports on true is not held back there.
bool ZefPageLink::markPlaceHolderIdUsed(ZefBaseDocument* pDocument, int iNumber)
{
    ZefFormular* pForm = dynamic_cast<ZefFormular*>(pDocument);
    if (!pForm)
        return true;
    if (pForm->isV5PlaceHolderIdUsed(iNumber))
        return false;
    pForm->addUsedV5PlaceHolderId(iNumber);
    return true;
}
unsigned char ZefPageLink::getDocumentTypeFromExtension(const EFileName& file)
{
    // 0 is what the caller gets if the form class sets no type. The old type is only there because
    // the call asks for it, and is dropped.
    unsigned char type = 0;
    int oldType = -1;
    ZefFormular::getDocumentTypeFromExtension(file, type, oldType);
    return type;
}
bool ZefPageLink::placesForms(ZefBaseDocument* pDocument) { return dynamic_cast<ZefPage*>(pDocument) != nullptr; }
bool ZefPageLink::addPlacedForm(ZefBaseDocument* pDocument, const DMGroupReferenceHandle& hReference,
                                const DmgGroupHandle& hGroup, const EString& name, ZefRecordsRead& tagRead,
                                const ZefValueOwner& owner)
{
    // The page is tested before anything else, so tagRead is untouched when the result is false.
    ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument);
    if (!pPage)
        return false;
    pPage->addPlacedFormReference(hReference);
    // The info is a local object that ends with this call, so it is filled with both the form and
    // the device tag values before the page receives it.
    ZefOnePlacedFormInfo info;
    info.setPlacedForm(hReference, hGroup, name);
    info.keepDeviceTagRead(tagRead, owner);
    pPage->addPlacedFormInfo(info);
    return true;
}
int ZefPageLink::getFctDefLibraryIndex() { return ProjectImport::s_fctDefLibraryIndex; }
void ZefPageLink::storeFunctionDeviceTag(ZefBaseDocument* pDocument, const DMFunctionHandle& hFunction,
                                         const EString& tag)
{
    if (ZefPage* pPage = dynamic_cast<ZefPage*>(pDocument))
        pPage->storeFunctionDeviceTag(hFunction, tag);
}
bool ZefPageLink::setDeviceTagNames(DMFunctionHandle& hFunction, const EString& tag)
{
    // The names are parsed into a separate list first, so a refused tag leaves the function's
    // names unchanged. The same list then serves as full and as visible name.
    EPropertyList names;
    if (!s_deviceTagParser.parseName(tag, names))
        return false;
    hFunction.setBothNames(names, names, EString());
    return true;
}
bool ZefPageLink::setArticleText(ZefBaseDocument* pDocument, const EString& partNumber, const EString& text)
{
    // The project is taken from the document directly, without a cast to page or form, so any
    // document with a project will do.
    ZefProject* pProject = pDocument ? pDocument->getZefProject() : nullptr;
    if (partNumber.isEmpty() || !pProject)
        return false;
    ArticleHandle article;
    pProject->getArticle(partNumber, EString(), article);
    // The lookup reports through the handle, so its validity decides whether there is an article
    // to write to.
    if (!article.isValid())
        return false;
    article.setProperty(EPropDescr(ZefPropertyId::ArticleDescription, 0), text);
    return true;
}
EString ZefPageLink::getVariableName(wchar_t cCode) { return ZefImportHelper::getVDPVariableName(cCode); }
