#pragma once
// ZefProjectManager: holds the one project object of an import while the process pass runs.

#include "frame/ZefBaseManager.h"

#include <corekit/EString.h>

#include <memory>

class EFileName;
class EProgress;
class ProjectHandle;
class ProjectImport;
class ZefProject;

class ZefProjectManager : public ZefBaseManager {
public:
    ZefProjectManager() = default;
    ~ZefProjectManager() override;
    ZefProjectManager(const ZefProjectManager&) = delete;
    ZefProjectManager& operator=(const ZefProjectManager&) = delete;

    // Replaces a project still held by a new one.
    ZefProject* createZefProject(const ProjectImport* importer, unsigned long databaseId, const ProjectHandle& project);
    ZefProject* getCurrentProject() const { return m_pZefProject.get(); }
    bool addEntry(ZefEntry& entry) override;
    bool import(const EFileName& targetFile);
    // Finishes and deletes the project; true without one.
    bool finishProject(EProgress* progress, double share, const EString& title);
    void updateConnections(EProgress* progress, bool flag);

private:
    std::unique_ptr<ZefProject> m_pZefProject;
};
