#pragma once
#include <projmodel/DMProjectStructure.h>
// Choices for creating a project database, kept as given.

class EsProjectSettings {
public:
    EsProjectSettings() = default;
    virtual ~EsProjectSettings() = default;
    void setEmbedFctDefLib(bool embed) { m_embedFctDefLib = embed; }
    // The project structure the new database is created with.
    void setProjectStructure(const DMProjectStructure& structure) { m_structure = structure; }
    const DMProjectStructure& getProjectStructure() const { return m_structure; }
    bool getEmbedFctDefLib() const { return m_embedFctDefLib; }

private:
    bool m_embedFctDefLib = true;
    DMProjectStructure m_structure;
};
