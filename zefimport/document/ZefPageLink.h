#pragma once

#include "frame/ZefRecordsRead.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

class DMFunctionHandle;
class DMGroupReferenceHandle;
class DmgDocumentHandle;
class DmgGroupHandle;
class EFileName;
class PlaceHolderTextHandle;
class ZefBaseDocument;
class ZefFormLayoutValues;

// What the drawn components (texts, designations, drawing strings, captions) ask of
// the page, form or project they are imported into: the page's form-page information
// and lists, the form's layout and error messages, the project's device tags and
// articles. One place for these questions, so that the component classes need not
// know the page, form and project classes. A document that is neither a page nor a
// form answers "no" everywhere and is handed nothing.
class ZefPageLink {
public:
    static bool isPage(const ZefBaseDocument* pDocument);
    static bool isForm(const ZefBaseDocument* pDocument);
    static bool isLogicalPage(const ZefBaseDocument* pDocument);
    // The old page type of a page (0 for any other document).
    static int getOldPageType(const ZefBaseDocument* pDocument);
    // Form-page type of a placeholder text on a page (an empty handle: of the page).
    static int getFormPageType(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText);
    // The page received record 926 (a graphical form page).
    static bool isGraphicalFormPage(const ZefBaseDocument* pDocument);
    // Document type of a host form (0 when the handle is no form).
    static int getFormDocumentType(const DmgDocumentHandle& hDocument);

    // Texts handed to the page.
    static void setCableText(ZefBaseDocument* pDocument, const EMultiLangString& text);
    static void addFormPlaceHolderText(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText, int iRecord,
                                       const EMultiLangString& text);
    static void addStripDesignation(ZefBaseDocument* pDocument, const EString& text);
    // Hands a placeholder text to the page, and to the project where the page says so; true when
    // the source page name was handed on (the placeholder text of a table of contents names it).
    static bool registerPlaceHolderText(ZefBaseDocument* pDocument, const PlaceHolderTextHandle& hText, int iRecord,
                                        const EMultiLangString& text, const EString& sourcePageName);

    // Forms.
    static void addTypedPlaceHolderText(ZefBaseDocument* pDocument, int iPageType, int iNumber,
                                        const PlaceHolderTextHandle& hText);
    static void setFormFlag(ZefBaseDocument* pDocument, int iNumber, bool bFlag);
    // Whether the document is a plot frame.
    static bool isPlotFrame(const ZefBaseDocument* pDocument);
    // Writes the text into the error list of the form; false when the document is no form with
    // such a list (a plot frame).
    static bool writeFormErrorMessage(const DmgDocumentHandle& hDocument, const EString& text);
    // The table layout of a form (null for any other document).
    static ZefFormLayoutValues* getFormLayout(ZefBaseDocument* pDocument);
    // Records an old placeholder number as imported on a form; false when it was already.
    static bool markPlaceHolderIdUsed(ZefBaseDocument* pDocument, int iNumber);
    // Host document type of a form file by its extension (0 when unknown).
    static unsigned char getDocumentTypeFromExtension(const EFileName& file);
    // Whether the document places forms of mounting-plate captions: a page.
    static bool placesForms(ZefBaseDocument* pDocument);
    // A form placed on a page by a mounting-plate caption, under a device tag, with the values of
    // the records that gave the tag (TAGREAD, which hands them over, and their owner): named if
    // the form's evaluation block gets no device tag. False (nothing registered) off a page.
    static bool addPlacedForm(ZefBaseDocument* pDocument, const DMGroupReferenceHandle& hReference,
                              const DmgGroupHandle& hGroup, const EString& name, ZefRecordsRead& tagRead,
                              const ZefValueOwner& owner);

    // Project.
    static int getFctDefLibraryIndex();
    static void storeFunctionDeviceTag(ZefBaseDocument* pDocument, const DMFunctionHandle& hFunction,
                                       const EString& tag);
    // Parses a device tag into the function's full and visible names; false when refused.
    static bool setDeviceTagNames(DMFunctionHandle& hFunction, const EString& tag);
    // The article text of the project's article of a part number; false when it was not written
    // (no part number, no project or no article).
    static bool setArticleText(ZefBaseDocument* pDocument, const EString& partNumber, const EString& text);
    // The variable a designation's first character (a control code) names; "" for none.
    static EString getVariableName(wchar_t cCode);
};
