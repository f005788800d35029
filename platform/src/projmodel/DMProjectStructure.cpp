/*
 * Loads and stores a project's structure settings as one JSON object in the project's "structure"
 * field, with id lists, flags and separators in three sub-objects. The getters answer from maps in
 * memory and give an empty list, false or an empty text for an unknown key. JSON keys are texts,
 * so numeric ids become decimal text when stored and numbers again when loaded.
 */
#include <projmodel/DMProject.h>
#include <projmodel/DMProjectStructure.h>

#include <objhandles/Q7HandleFields.h>

DMProjectStructure::IdList DMProjectStructure::getStructureDescription(std::uint16_t id) const
{
    auto it = m_descriptions.find(id);
    return it == m_descriptions.end() ? IdList() : it->second;
}

bool DMProjectStructure::getFlag(const EString& name) const
{
    auto it = m_flags.find(name);
    // A flag that was never stored and one stored as false give the same answer.
    return it != m_flags.end() && it->second;
}

EString DMProjectStructure::getSeparator(std::uint16_t elementId) const
{
    auto it = m_separators.find(elementId);
    return it == m_separators.end() ? EString() : it->second;
}

bool DMProjectStructure::loadForDatabase(std::uint32_t databaseId, DMProjectStructure& out)
{
    const ProjectHandle project = DMProject::getProject(databaseId);
    const nlohmann::json doc = Q7HandleFields(project).getField("structure");
    if (!doc.is_object())
        return false;
    // Filled apart from out and copied at the end, so a key or value that fails to convert throws
    // before out has changed.
    DMProjectStructure s;
    const nlohmann::json descriptions = doc.value("descriptions", nlohmann::json::object());
    for (const auto& item : descriptions.items()) {
        IdList list;
        for (const auto& id : item.value())
            list.push_back(id.get<std::uint16_t>());
        s.m_descriptions[static_cast<std::uint16_t>(std::stoi(item.key()))] = list;
    }
    const nlohmann::json flags = doc.value("flags", nlohmann::json::object());
    for (const auto& item : flags.items())
        s.m_flags[EString::fromUtf8(item.key())] = item.value().get<bool>();
    const nlohmann::json separators = doc.value("separators", nlohmann::json::object());
    for (const auto& item : separators.items())
        s.m_separators[static_cast<std::uint16_t>(std::stoi(item.key()))] =
            EString::fromUtf8(item.value().get<std::string>());
    out = s;
    return true;
}

bool DMProjectStructure::storeForDatabase(std::uint32_t databaseId, const DMProjectStructure& structure)
{
    ProjectHandle project = DMProject::getProject(databaseId);
    // The project object must already exist; storing does not create one.
    if (!project.isValid())
        return false;
    nlohmann::json descriptions = nlohmann::json::object();
    for (const auto& d : structure.m_descriptions)
        descriptions[std::to_string(d.first)] = d.second;
    nlohmann::json flags = nlohmann::json::object();
    for (const auto& f : structure.m_flags)
        flags[f.first.toUtf8()] = f.second;
    nlohmann::json separators = nlohmann::json::object();
    for (const auto& s : structure.m_separators)
        separators[std::to_string(s.first)] = s.second.toUtf8();
    // The field is replaced as a whole, so entries missing from structure are gone from the
    // project afterwards.
    return Q7HandleFields(project).setField(
        "structure", {{"descriptions", descriptions}, {"flags", flags}, {"separators", separators}});
}

DMProjectStructureInfo::DMProjectStructureInfo(std::uint32_t databaseId)
{
    // The result is not needed: without a stored structure m_structure keeps its default state.
    DMProjectStructure::loadForDatabase(databaseId, m_structure);
}

bool DMProjectStructureInfo::isProjectHierarchy(std::uint16_t elementId)
{
    // A range test would not do, since 10003 lies between these ids and is not one of them.
    return elementId == 10002 || elementId == 10004 || elementId == 10005 || elementId == 10006 || elementId == 10007;
}
