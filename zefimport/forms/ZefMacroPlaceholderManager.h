#pragma once
// ZefMacroPlaceholderManager: builds the one placeholder object (DMPlaceHolder) of the page or
// macro being imported from the variables of old schematics-generator macros, in two old
// notations:
// - bullet variables: a definition text (bullet, number, "=", name) names variable n, a value
//   text (pieces of bullet, number, ":", value, separated by blanks) adds a record of values,
//   and every other text or property holding bullet and n uses variable n (a text holding a
//   bullet that no number and "=" or ":" follow is an ordinary text);
// - sign variables: the variable sign ('#' unless the user sets another) followed by a name,
//   or by a name in angle brackets; such texts and properties are rewritten so that each name
//   stands in angle brackets, and each name becomes a variable.
// Texts that name a plug or socket ("<Plug:", "<Socket:") are never variable texts.
//
// One instance for the life of the library. Every page and every macro starts with an empty
// manager (clear when the document is made, reset when its host page is made).

#include "frame/AfInterfaceSmartPtr.h"

#include <attrlib/EPropDescr.h>
#include <corekit/EMultiLangString.h>
#include <projmodel/DMPlaceHolder.h>

#include <map>
#include <vector>

class DMPropertyUserBase;
class DmgDocumentHandle;
class FunctionBaseHandle;
class IDMDeviceTagTools;

class ZefMacroPlaceholderManager {
public:
    // The one instance, created on first use (the module's init creates it).
    static ZefMacroPlaceholderManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; the module's exit.
    static void deinit();
    // Whether the instance exists (the module makes it when the host starts the module).
    static bool hasInstance() { return sm_pInstance != nullptr; }

    ZefMacroPlaceholderManager(const ZefMacroPlaceholderManager& other);
    ZefMacroPlaceholderManager& operator=(const ZefMacroPlaceholderManager& other);
    virtual ~ZefMacroPlaceholderManager();

    // Forgets the placeholder object, the variable names and the collected names.
    void clear();
    // As clear; then the variable sign becomes the first character of the user setting
    // "USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign" when that is not empty.
    void reset();

    // The placeholder object; invalid until a variable of the page or macro creates it.
    DMPlaceHolderHandle& getMacroPlaceholder() { return m_hPlaceholder; }
    void setMacroPlaceholder(const DMPlaceHolderHandle& placeholder) { m_hPlaceholder = placeholder; }
    // Every name the sign conversion met, in order, repeats included.
    const std::vector<EString>& getCollectedNames() const { return m_collectedNames; }

    // --- bullet variables (free texts of pages and macros) ---
    // True when the text, all languages together, names a plug or socket.
    bool isEECText(const EMultiLangString& text) const;
    // Reads the text of language 0, without leading white space: false without a bullet, and
    // false when no bullet of it is followed by a variable number and "=" or ":" (a text that
    // merely holds a bullet stays an ordinary text); without "=" the number is -1 and the name
    // the whole text (a value text); otherwise the number is what stands between the bullet and
    // the first "=" and the name what follows the "=", each blank replaced by "_" (a definition
    // text).
    bool parseVariableDefinition(int& number, EString& name, const EMultiLangString& text) const;
    // Names variable n; adds the name to the placeholder object when there is one (true).
    bool setVariableName(int number, const EString& name);
    // Adds the record of a value text with the value of each of its pieces; false without a
    // placeholder object.
    bool addValueRecord(const EString& valueText);

    // --- page finishing of macro projects ---
    // Rewrites the sign variables of the page, its instances and their properties; each name
    // becomes a variable (the placeholder object is made by the first) and each rewritten
    // property a property entry.
    void convertVariableSignPage(const DmgDocumentHandle& page);
    // The same for the string and multi-language properties of one object.
    void convertVariableSignProperties(DMPropertyUserBase& object);
    // Records a property entry for every use of a bullet variable in the page's function
    // names, texts and properties (the objects keep their texts).
    void replaceVariablesInPage(const DmgDocumentHandle& page);

protected:
    ZefMacroPlaceholderManager();

private:
    // Whether a bullet of the text is followed by digits and then the definition mark ("=") or
    // the value mark (":"): the text defines a variable or gives values.
    static bool holdsVariableMark(const EString& text);
    // The number after the first bullet of a text; -1 when there is no bullet followed by a
    // digit.
    static int getVariableNumber(const EString& text);
    // The name of variable n; an unknown number gets an empty name.
    EString getVariableName(int number);
    // The values of a value text, each followed by one blank, without trailing white space.
    static EString buildRecordName(const EString& valueText);
    // Every use of a bullet variable in the text becomes the variable's name in angle brackets.
    EString replaceVariableNumbers(const EString& text);
    bool ensureVariable(const EString& name, unsigned long databaseId);
    void addStringPropertyEntry(const EString& text, const DMHandleBase& object, const EPropDescr& descr);
    void addMultiLangPropertyEntry(const EMultiLangString& text, const DMHandleBase& object, const EPropDescr& descr);
    bool convertVariableSignText(std::vector<EString>& names, EString& out, const EString& in) const;
    bool convertVariableSignMultiLangText(std::vector<EString>& names, EMultiLangString& out,
                                          const EMultiLangString& in) const;
    void convertVariableSignFunctionProperty(FunctionBaseHandle& function, const EPropDescr& descr);
    void convertVariableSignFunction(const DmgDocumentHandle& page, FunctionBaseHandle& function);
    bool renameInterruptionPoint(FunctionBaseHandle& function, const EString& text);

    static ZefMacroPlaceholderManager* sm_pInstance;

    DMPlaceHolderHandle m_hPlaceholder;
    std::map<int, EString> m_variableNames;
    std::vector<EString> m_collectedNames;
    std::vector<EString> m_eecPrefixes;
    wchar_t m_cVariableSign;
    AfInterfaceSmartPtr<IDMDeviceTagTools> m_pDeviceTagTools;
};
