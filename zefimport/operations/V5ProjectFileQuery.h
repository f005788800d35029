#pragma once
// V5ProjectFileQuery: the module's answer to the host's question which file importProject
// writes its project to (IV5ZefProjectFile, registered as "ZefImportProjectFile"). It reads the
// old project's parameters as the import reads them and names the file by the rule the import
// names it by (ProjectImport::projectFileOf).

#include <appshell/AfInterface.h>
#include <v5import/IV5ZefProjectFile.h>

class V5ProjectFileQuery : public IV5ZefProjectFile, public AfInterface<V5ProjectFileQuery> {
public:
    V5ProjectFileQuery() = default;
    ~V5ProjectFileQuery() override = default;

    EString projectFileOf(const zefimportprojectdata& request) override;
};
