#pragma once

#include <projmodel/DMPlaceHolder.h>

class DMPropertyUserBase;
class DmgDocumentHandle;

// Converts the placeholder variables of old macros: the one placeholder object of the page or
// macro being imported, with the names of its variables.
// So far it holds the placeholder object and the variable sign; the conversion of variables in
// texts and properties comes with the macro import (the conversions below change nothing yet).
class ZefMacroPlaceholderManager
{
public:
    // The one instance, created on first use.
    static ZefMacroPlaceholderManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();
    // Whether the instance exists (the module makes it when the host starts the module).
    static bool hasInstance() { return sm_pInstance != nullptr; }

    virtual ~ZefMacroPlaceholderManager();

    ZefMacroPlaceholderManager(const ZefMacroPlaceholderManager&) = delete;
    ZefMacroPlaceholderManager& operator=(const ZefMacroPlaceholderManager&) = delete;

    // Forgets the placeholder object and the variables.
    void clear();
    // As clear; then the variable sign becomes the first character of the user setting
    // "USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign" when that is not empty.
    void reset();

    // The placeholder object; invalid until a variable of the page creates it.
    DMPlaceHolderHandle& getMacroPlaceholder() { return m_hPlaceholder; }
    wchar_t getVariableSign() const { return m_cVariableSign; }

    // Variables written with the variable sign in the page, its instances or one object
    // become named variables of the placeholder object.
    void convertVariableSignPage(const DmgDocumentHandle& hPage);
    void convertVariableSignProperties(DMPropertyUserBase& hObject);
    // The numbered variable marks of the page's instances become the variable names.
    void replaceVariablesInPage(const DmgDocumentHandle& hPage);

protected:
    ZefMacroPlaceholderManager();

private:
    static ZefMacroPlaceholderManager* sm_pInstance;

    DMPlaceHolderHandle m_hPlaceholder;
    wchar_t m_cVariableSign = L'#';
};
