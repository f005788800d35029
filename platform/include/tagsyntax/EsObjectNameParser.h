#pragma once
#include <tagsyntax/EsBaseNameParser.h>

// A name parser with a name format: the element ids a name is made of, in order. Hierarchy
// elements are the project hierarchies (10002 ... 10007); the name parts 20012 to 20019 name
// the object's own parts: by default the text before the first "-" is the first of them and
// each "-" starts the next one. Other elements of a format (a structure id such as 10063)
// take no text of their own.
class EsObjectNameParser : public EsBaseNameParser {
public:
    EsObjectNameParser(std::uint32_t databaseId, std::uint16_t nameId);
    ~EsObjectNameParser() override;

    void setNameFormat(const IdList& format) { m_nameFormat = format; }
    const IdList& getNameFormat() const { return m_nameFormat; }
    // True for the element ids of a name's own parts (20012 to 20019).
    static bool isNamePart(std::uint16_t elementId);
    // True when the hierarchy is in the name format and has levels.
    bool isValidProjectHierarchy(std::uint16_t elementId) const;

    // Parses a name. The two-argument form fails on a ":" rest; the three-argument form
    // hands ":" and what follows (and what parseComplexNamePart adds) back in rest.
    bool parseName(const EString& text, EPropertyList& result) const;
    bool parseName(const EString& text, EPropertyList& result, EString& rest) const;

    // Hooks in the host's slot order.
    virtual void setHierarchyFormat(std::uint16_t elementId, const IdList& levels);
    virtual bool doSpecialSeparatorTest(const EString& text) const;
    virtual std::uint16_t getComplexNamePartIdToPreferForPartsWithoutSeparators() const;
    virtual bool areAbsoluteProjectStructuresAllowed() const;
    virtual bool parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const;
    virtual bool ignoreProjectHierarchies() const;

protected:
    bool parseNameImpl(const EString& text, EPropertyList& result, EString& rest, bool allowRest) const;

    IdList m_nameFormat;
};
