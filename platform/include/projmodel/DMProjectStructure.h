#pragma once
// DMProjectStructure: the structure of a project: which hierarchy levels exist, which
// elements make up the names of pages and of each kind of device, special modes and the
// separators of names. DMProjectStructureInfo holds one structure (a parser's local one, or
// the one stored with a project database).

#include <corekit/EString.h>

#include <cstdint>
#include <map>
#include <vector>

class DMProjectStructure {
public:
    typedef std::vector<std::uint16_t> IdList;

    // The list of an id (hierarchy levels of 10002..10007, structures 10050..10064, name
    // formats 10070..10084); an empty list when none was set.
    void setStructureDescription(std::uint16_t id, const IdList& list) { m_descriptions[id] = list; }
    IdList getStructureDescription(std::uint16_t id) const;
    const std::map<std::uint16_t, IdList>& getStructureDescriptions() const { return m_descriptions; }

    void setSpecialDINModeForTerminals(bool on) { m_flags[L"SpecialDINModeForTerminals"] = on; }
    void setSpecialDINModeForPlugs(bool on) { m_flags[L"SpecialDINModeForPlugs"] = on; }
    void setSpecialDINModeForCables(bool on) { m_flags[L"SpecialDINModeForCables"] = on; }
    void setSpecialDINModeForInterruptionPoints(bool on) { m_flags[L"SpecialDINModeForInterruptionPoints"] = on; }
    void setTakeOverPageNumberToDeviceTag(bool on) { m_flags[L"TakeOverPageNumberToDeviceTag"] = on; }
    void setLocationBoxesNestedFlag(bool on) { m_flags[L"LocationBoxesNested"] = on; }
    void setNormalDeviceTagsNestedFlag(bool on) { m_flags[L"NormalDeviceTagsNested"] = on; }
    void setTerminalDeviceTagsNestedFlag(bool on) { m_flags[L"TerminalDeviceTagsNested"] = on; }
    void setPlugDeviceTagsNestedFlag(bool on) { m_flags[L"PlugDeviceTagsNested"] = on; }
    void setCableDeviceTagsNestedFlag(bool on) { m_flags[L"CableDeviceTagsNested"] = on; }
    void setFluidDeviceTagsNestedFlag(bool on) { m_flags[L"FluidDeviceTagsNested"] = on; }
    void setDisableDeviceTagTakeOverForFluid(bool on) { m_flags[L"DisableDeviceTagTakeOverForFluid"] = on; }
    bool getTerminalDeviceTagsNestedFlag() const { return getFlag(L"TerminalDeviceTagsNested"); }
    bool getPlugDeviceTagsNestedFlag() const { return getFlag(L"PlugDeviceTagsNested"); }
    // A flag by its name (the setter's name without "set"); false when never set.
    bool getFlag(const EString& name) const;
    const std::map<EString, bool>& getFlags() const { return m_flags; }

    // Separators: the document type (before a document-type value), the installation number
    // and the user structures of fluid projects, and the sub-page separator of page names.
    void setDocumentTypeSeparator(const EString& s) { m_separators[10006] = s; }
    void setInstallationNumberMainSeparator(const EString& s) { m_separators[10005] = s; }
    void setUserStructuresMainSeparator(const EString& s) { m_separators[10007] = s; }
    void setSeparator(std::uint16_t elementId, const EString& s) { m_separators[elementId] = s; }
    // The separator of an element; "" when none was set.
    EString getSeparator(std::uint16_t elementId) const;
    const std::map<std::uint16_t, EString>& getSeparators() const { return m_separators; }

    // The structure stored with a project database: the one the database was created with,
    // kept on its project object (field "structure" of the database file). False when the
    // database has none.
    static bool loadForDatabase(std::uint32_t databaseId, DMProjectStructure& out);
    static bool storeForDatabase(std::uint32_t databaseId, const DMProjectStructure& structure);

private:
    std::map<std::uint16_t, IdList> m_descriptions;
    std::map<EString, bool> m_flags;
    std::map<std::uint16_t, EString> m_separators;
};

class DMProjectStructureInfo {
public:
    DMProjectStructureInfo() = default;
    // The structure of a project database (an empty one when the database has none).
    explicit DMProjectStructureInfo(std::uint32_t databaseId);

    DMProjectStructure& getLocalProjectStructure() { return m_structure; }
    const DMProjectStructure& getProjectStructure() const { return m_structure; }
    // The hierarchies a project can have: plant 10002, location 10004, fluid 10005 and 10007,
    // document type 10006.
    static bool isProjectHierarchy(std::uint16_t elementId);

private:
    DMProjectStructure m_structure;
};
