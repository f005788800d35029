#pragma once
// IV5ZefProjectFile: a query that a module registers beside its import interface, under the
// name "ZefImportProjectFile": which file importProject writes its project to. The import may
// give the project another name than the target of the request (a norm-converted project gets
// the company's name appendix), and a host that writes the result safely must know that name
// before the import runs: the existing file it would replace, the library and project folders
// that belong to it.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <v5import/V5ImportRecords.h>

class IV5ZefProjectFile : public IAfInterface {
public:
    ~IV5ZefProjectFile() override = default;

    // The project file importProject writes for this request (the module's spelling of the
    // path): its target file, or the name the import gives it instead. Reads what the import
    // reads to decide (the old project's parameters), reports nothing, and leaves the module's
    // state as it was.
    virtual EString projectFileOf(const zefimportprojectdata& request) = 0;
};
