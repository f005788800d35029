#pragma once
// A function template: a function definition (library index and tag) with properties, as a
// value. Functions and project articles keep an ordered list of them; the parts management
// keeps the same content per article without a library index.

#include <attrlib/EPropertyList.h>
#include <projmodel/DMFctDefTag.h>

#include <nlohmann/json_fwd.hpp>

#include <vector>

class DMHandleBase;

class DMFunctionTemplate {
public:
    DMFunctionTemplate() = default;
    DMFunctionTemplate(const DMFctDefTag& tag, unsigned char libraryIndex) : m_tag(tag), m_libraryIndex(libraryIndex) {}

    void setFctDef(unsigned char libraryIndex, const DMFctDefTag& tag)
    {
        m_libraryIndex = libraryIndex;
        m_tag = tag;
    }
    // The tag alone; the library index stays.
    void setFctDefTag(const DMFctDefTag& tag) { m_tag = tag; }
    unsigned char getLibraryIndex() const { return m_libraryIndex; }
    const DMFctDefTag& getFctDefTag() const { return m_tag; }

    // Sets one property (in place when the template holds it, else appended).
    void setProperty(const EPropDescr& d, const EPropertyValue& v) { m_properties.setProperty(d, v); }
    void setProperty(const EPropDescr& d, const EString& text) { m_properties.setStringProperty(d, text); }
    // Text of a property ("" when the template does not hold it).
    EString getPropertyText(const EPropDescr& d) const { return m_properties.getStringProperty(d); }
    const EPropertyList& getProperties() const { return m_properties; }
    void setProperties(const EPropertyList& properties) { m_properties = properties; }

    bool operator==(const DMFunctionTemplate& o) const
    {
        return m_tag == o.m_tag && m_libraryIndex == o.m_libraryIndex && m_properties == o.m_properties;
    }
    bool operator!=(const DMFunctionTemplate& o) const { return !(*this == o); }

    // {"library", "tag": "a.b.c", "properties": [...]} and back.
    nlohmann::json toJson() const;
    static DMFunctionTemplate fromJson(const nlohmann::json& value);

    // The ordered template list of an object (function or article), kept in its field
    // "templates": appending one, and reading them all (empty for an invalid handle).
    static bool appendTo(DMHandleBase& object, const DMFunctionTemplate& functionTemplate);
    static std::vector<DMFunctionTemplate> listOf(const DMHandleBase& object);
    // The number of templates, and template i of the list (empty when there is none), and
    // replacing it (false when there is none): each costs the same however long the list is.
    static int countOf(const DMHandleBase& object);
    static DMFunctionTemplate at(const DMHandleBase& object, int i);
    static bool replaceAt(DMHandleBase& object, int i, const DMFunctionTemplate& functionTemplate);
    // Empties the template list of an object; false for an invalid handle.
    static bool clearOf(DMHandleBase& object);

private:
    DMFctDefTag m_tag;
    unsigned char m_libraryIndex = 0;
    EPropertyList m_properties;
};
