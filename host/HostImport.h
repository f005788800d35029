#pragma once
// The import interface as the verbs of q7host call it: every operation goes to the module's
// "ZefImport" object, and when it returns, the host's message display sums up the messages it
// repeated (HostMessages::operationEnded) before the verb prints its results.

#include <v5import/IV5ZefImport.h>

class HostImport : public IV5ZefImport {
public:
    explicit HostImport(IV5ZefImport* module) : m_module(module) {}

    // The module's object stays the host's to release.
    void releaseInterface() override {}
    void release() override {}

    bool importForm(const zefimportformdata& r) override { return ended(m_module->importForm(r)); }
    bool importFormWithFrame(const zefimportframedata& r) override { return ended(m_module->importFormWithFrame(r)); }
    bool importSymbolFile(const zefimportsymboldata& r) override { return ended(m_module->importSymbolFile(r)); }
    bool importProject(const zefimportprojectdata& r) override { return ended(m_module->importProject(r)); }
    bool importMacro(const zefimportmacrodata& r) override { return ended(m_module->importMacro(r)); }
    bool importContactorDefinitions(const zefimportcontactordata& r) override
    {
        return ended(m_module->importContactorDefinitions(r));
    }
    bool importCableDefinitions(const zefimportcabledata& r) override
    {
        return ended(m_module->importCableDefinitions(r));
    }
    bool importPlugDefinitions(const zefimportplugdata& r) override
    {
        return ended(m_module->importPlugDefinitions(r));
    }
    int getFormTypeCount(const EString& formFile) override { return ended(m_module->getFormTypeCount(formFile)); }
    void getFormTypes(const EString& formFile, std::set<uint8_t>& documentTypes) override
    {
        m_module->getFormTypes(formFile, documentTypes);
        ended(0);
    }
    void getOldInstallationDrives(std::vector<EString>& drives, bool nVariant) override
    {
        m_module->getOldInstallationDrives(drives, nVariant);
        ended(0);
    }
    bool hasNoGraphTermDefs(SymbolHandle symbol) override;
    void clearProjectSettings() override
    {
        m_module->clearProjectSettings();
        ended(0);
    }
    bool readProjectFrameData(zefprojectsettingsdata& r) override { return ended(m_module->readProjectFrameData(r)); }
    int getResultSeverity() override { return m_module->getResultSeverity(); }
    void setResultSeverity(int severity) override { m_module->setResultSeverity(severity); }

private:
    template <class T> static T ended(T answer)
    {
        operationEnded();
        return answer;
    }
    static void operationEnded();

    IV5ZefImport* m_module;
};
