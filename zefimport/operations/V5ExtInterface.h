#pragma once
// V5ExtInterface: the import interface object "ZefImport" that the host creates through the
// registered factory and calls on its own thread. It keeps the host's language tool for its
// whole life; without a language tool its operations skip their language step.

#include "frame/AfInterfaceSmartPtr.h"

#include <appshell/AfInterface.h>
#include <services/IV5LanguageTool.h>
#include <v5import/IV5ZefImport.h>

class V5ExtInterface : public IV5ZefImport, public AfInterface<V5ExtInterface> {
public:
    V5ExtInterface();
    ~V5ExtInterface() override;

    bool importForm(const zefimportformdata& request) override;
    bool importFormWithFrame(const zefimportframedata& request) override;
    bool importSymbolFile(const zefimportsymboldata& request) override;
    bool importProject(const zefimportprojectdata& request) override;
    bool importMacro(const zefimportmacrodata& request) override;
    bool importContactorDefinitions(const zefimportcontactordata& request) override;
    bool importCableDefinitions(const zefimportcabledata& request) override;
    bool importPlugDefinitions(const zefimportplugdata& request) override;
    int getFormTypeCount(const EString& formFile) override;
    void getFormTypes(const EString& formFile, std::set<uint8_t>& documentTypes) override;
    void getOldInstallationDrives(std::vector<EString>& drives, bool nVariant) override;
    bool hasNoGraphTermDefs(SymbolHandle symbol) override;
    void clearProjectSettings() override;
    bool readProjectFrameData(zefprojectsettingsdata& request) override;
    int getResultSeverity() override;
    void setResultSeverity(int severity) override;

    // The language tool of this object; empty when the host could not give one.
    const AfInterfaceSmartPtr<IV5LanguageTool>& getLanguageTool() const { return m_pLanguageTool; }

protected:
    // Hands the request's language to the language tool, when there is one.
    void setRequestLanguage(const EString& language);

private:
    AfInterfaceSmartPtr<IV5LanguageTool> m_pLanguageTool;
};
