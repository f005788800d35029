#pragma once
// Forms of a project: creation, the document type, and the query of forms by name and type.
//
// A form's name is its property 18000; its document type is stored as "documentType" in the
// database file (the page type of the pages that use it).
#include <attrlib/EPropDescr.h>
#include <metaquery/DMQueryBase.h>
#include <projmodel/PageHandle.h>

#include <vector>

// An error message a form keeps about one of its properties (the host shows the list of a
// form's messages when the form is opened).
class DMErrorMessage {
public:
    DMErrorMessage(const EPropDescr& property, const EString& text) : m_property(property), m_text(text) {}
    const EPropDescr& getProperty() const { return m_property; }
    const EString& getText() const { return m_text; }

private:
    EPropDescr m_property;
    EString m_text;
};

// Access to a form or plot frame through its handle.
class DMFormBase : public FormBaseHandle {
public:
    DMFormBase() = default;
    DMFormBase(const DMHandleBase& h) : FormBaseHandle(handle_cast<FormBaseHandle>(h)) {}

    void setDocumentType(char cType);
    unsigned char getDocumentType() const;
    // The form name (property 18000).
    EString getName() const;
    // The graphics and texts the form holds directly, in their order: every drawn instance
    // except placeholder texts of another group type than the given one (the host's group-type
    // code, kept as given); the list is replaced.
    void getGraphicsAndTexts(std::vector<DmgInstanceHandle>& result, int groupType) const;
    // Appends an error message; written as "errorMessages" [{"property": "id.index", "text"}].
    void writeErrorMessage(const DMErrorMessage& message);
    // The form's error list in the order it was written (empty for a form without one).
    std::vector<DMErrorMessage> getErrorMessages() const;
};

class DMForm {
public:
    static FormHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};

// The forms of one database.
class DMFormQuery : public DMTypedQuery<FormHandle> {
public:
    using DMTypedQuery<FormHandle>::DMTypedQuery;

    // The forms whose name equals the given one exactly (case included) and whose document
    // type is the given one, in creation order; answers 0 when one was found, 1 otherwise.
    int getForm(const EString& name, unsigned char documentType);
};
