#pragma once
// The host's name parsers. A name is made of hierarchy parts, each led by the prefix of its
// hierarchy, and of the object's own name part. The grammar of this stand-in:
//   - prefixes: "=" plant (10002), "+" location (10004), "#" fluid installation number
//     (10005), "&" document type (10006), "!" fluid free hierarchy (10007); a repeated prefix
//     gives the next level of its hierarchy (levels from the hierarchy format);
//   - a hierarchy value runs to the next prefix, to "-", to "/" or to ":"; a "/" after the
//     hierarchy parts is dropped; values keep their blanks;
//   - the part after the hierarchy parts (also an empty one) goes to the virtual
//     parseComplexNamePart;
//   - ":" and what follows is the rest of the name.
// A parse that fails (an empty value, more levels than the format holds, a hierarchy that is
// not in the name format) answers false and leaves the result list as it was.

#include <attrlib/EPropertyList.h>
#include <corekit/EObject.h>
#include <corekit/EString.h>
#include <projmodel/DMProjectStructure.h>

#include <cstdint>
#include <map>
#include <vector>

class EsBaseNameParser : public EObject {
public:
    typedef std::vector<std::uint16_t> IdList;

    EsBaseNameParser(std::uint32_t databaseId, std::uint16_t nameId);
    EsBaseNameParser(const EsBaseNameParser&) = default;
    EsBaseNameParser& operator=(const EsBaseNameParser&) = default;
    ~EsBaseNameParser() override;

    // The prefix character of a hierarchy element, 0 for any other element.
    static wchar_t getPrefix(std::uint16_t elementId);
    // The hierarchy whose prefix a character is, 0 when it is none.
    static std::uint16_t getHierarchyOfPrefix(wchar_t prefix);

    // The separator of an element, "" when none is configured.
    EString getSeparator(std::uint16_t elementId) const;
    void setSeparator(std::uint16_t elementId, const EString& separator);

    // The levels of a hierarchy element (empty when it has none).
    IdList getHierarchyFormat(std::uint16_t elementId) const;

    // Splits a hierarchy text that begins with the hierarchy's prefix into its levels
    // ("=A1=B2" gives 1100 A1 and 1101 B2 with the levels 1100, 1101, ...).
    bool parseHierarchy(std::uint16_t elementId, const EString& text, EPropertyList& result) const;

    // The value of a name part: without a leading prefix and without blanks around it.
    static void extractRealData(const EString& text, EString& out);
    static void extractRealData(const EString& text, std::uint16_t elementId, EString& out, EString& rest);

    std::uint32_t getDatabaseId() const { return m_databaseId; }
    std::uint16_t getNameId() const { return m_nameId; }
    DMProjectStructureInfo& getProjectStructureInfo() { return m_structureInfo; }

protected:
    std::uint32_t m_databaseId;
    std::uint16_t m_nameId;
    std::map<std::uint16_t, IdList> m_hierarchyFormats;
    DMProjectStructureInfo m_structureInfo;
};
