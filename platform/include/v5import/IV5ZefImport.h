#pragma once
// IV5ZefImport: the import interface that a module registers under the name "ZefImport" and
// that the host creates by name through its interface manager. After the three operations of
// IAfInterface come the sixteen operations below, in this order.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <v5import/V5ImportRecords.h>

#include <cstdint>
#include <set>
#include <vector>

class SymbolHandle;

class IV5ZefImport : public IAfInterface {
public:
    ~IV5ZefImport() override = default;

    virtual bool importForm(const zefimportformdata& request) = 0;
    virtual bool importFormWithFrame(const zefimportframedata& request) = 0;
    virtual bool importSymbolFile(const zefimportsymboldata& request) = 0;
    virtual bool importProject(const zefimportprojectdata& request) = 0;
    virtual bool importMacro(const zefimportmacrodata& request) = 0;
    virtual bool importContactorDefinitions(const zefimportcontactordata& request) = 0;
    virtual bool importCableDefinitions(const zefimportcabledata& request) = 0;
    virtual bool importPlugDefinitions(const zefimportplugdata& request) = 0;
    virtual int getFormTypeCount(const EString& formFile) = 0;
    virtual void getFormTypes(const EString& formFile, std::set<uint8_t>& documentTypes) = 0;
    virtual void getOldInstallationDrives(std::vector<EString>& drives, bool nVariant) = 0;
    virtual bool hasNoGraphTermDefs(SymbolHandle symbol) = 0;
    virtual void clearProjectSettings() = 0;
    virtual bool readProjectFrameData(zefprojectsettingsdata& request) = 0;
    // 1 message, 2 warning, 4 error, 5 fatal error, 99 none.
    virtual int getResultSeverity() = 0;
    virtual void setResultSeverity(int severity) = 0;
};
