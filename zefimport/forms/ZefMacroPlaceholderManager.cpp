/*
 * Turns two old variable notations in imported texts into variables, records and property entries
 * of one shared placeholder object. On the bullet path, definition texts fill a map from numbers
 * to names, and value texts and page texts are resolved through that map, so definitions must be
 * read first. On the sign path, a text is rewritten, its names are registered, and only then is
 * the property entry written, because registering the first name is what creates the placeholder
 * object. The bullet methods record nothing while that object is missing. The map and the
 * placeholder handle last until clear or reset.
 */
#include "forms/ZefMacroPlaceholderManager.h"

#include "forms/ZefMacroVariableNotationTable.h"
#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefIPNameParser.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"

#include <attrlib/EPropertyDef.h>
#include <confstore/ESettings.h>
#include <corekit/ELanguage.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <drawmodel/DmgTextHandle.h>
#include <modelcore/DMPropertyUserBase.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/InterruptionPointHandle.h>
#include <projmodel/LocationBoxHandle.h>
#include <projmodel/PageHandle.h>
#include <services/IDMDeviceTagTools.h>
#include <svccore/EsFunctionPlacementTools.h>

#include <algorithm>

namespace {

const wchar_t* const kSource = L"ZefMacroPlaceholderManager";

wchar_t mark(ZefVariableMark m) { return zefVariableMarkChar(m); }

// Position of the first character at or after start that is one of the given ones; -1 when none.
int findFirstOf(const EString& text, const EString& characters, int start)
{
    // A negative start counts as 0; a start past the end skips the loop and gives -1.
    for (int i = start < 0 ? 0 : start; i < text.getLength(); ++i)
        if (characters.find(text.charAt(i)) != EString::npos)
            return i;
    return -1;
}

// The number of digits that stand at a position.
int digitRunLength(const EString& text, int start)
{
    int end = start;
    // The length test comes first, so a run that reaches the end of the text stops there; "12a"
    // from position 0 gives 2.
    while (end < text.getLength() && EString::isDigit(text.charAt(end)))
        ++end;
    return end - start;
}

} // namespace

ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::sm_pInstance = nullptr;

// Creation is lazy, so a call after deinit makes a fresh instance with no names and the default
// sign.
ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefMacroPlaceholderManager();
    return sm_pInstance;
}

void ZefMacroPlaceholderManager::deinit()
{
    // Deleting a null pointer does nothing, so a second call has no effect. Pointers taken from
    // getInstance earlier dangle from here on.
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

// The prefixes and the default sign come from the notation table, so another foreign prefix needs
// only another row there.
ZefMacroPlaceholderManager::ZefMacroPlaceholderManager()
    : m_eecPrefixes(zefVariableMarkTexts(ZefVariableMark::ForeignPrefix)),
      m_cVariableSign(mark(ZefVariableMark::DefaultSign)), m_pDeviceTagTools(L"IDMDeviceTagTools", kSource, 51)
{}

ZefMacroPlaceholderManager::ZefMacroPlaceholderManager(const ZefMacroPlaceholderManager& other) = default;
ZefMacroPlaceholderManager& ZefMacroPlaceholderManager::operator=(const ZefMacroPlaceholderManager& other) = default;
ZefMacroPlaceholderManager::~ZefMacroPlaceholderManager() = default;

// The variable sign and the plug and socket prefixes survive; only what belongs to one page or
// macro is dropped.
void ZefMacroPlaceholderManager::clear()
{
    // An empty handle fails the isValid tests of the other methods, so the next sign variable
    // creates a new placeholder object.
    m_hPlaceholder = DMPlaceHolderHandle();
    m_variableNames.clear();
    m_collectedNames.clear();
}

void ZefMacroPlaceholderManager::reset()
{
    clear();
    const EString sign = ESettings::getStringSetting(ZefSettingKeys::kVariableSign);
    // An empty setting leaves the current sign in place, and charAt(0) is read only when there is
    // a character. A longer setting counts by its first character alone.
    if (!sign.isEmpty())
        m_cVariableSign = sign.charAt(0);
}

// ---------------------------------------------------------------- bullet variables

bool ZefMacroPlaceholderManager::isEECText(const EMultiLangString& text) const
{
    // The joined text is searched, so a prefix at any position in a single language is enough to
    // make the whole text plug or socket data.
    const EString all = text.getAsString();
    for (const EString& prefix : m_eecPrefixes)
        if (all.contains(prefix))
            return true;
    return false;
}

// For example, "•3=Motor Name" gives number 3 and name "Motor_Name", while "•1:10 •2:20" gives -1
// and the text itself, in the form that addValueRecord takes apart.
bool ZefMacroPlaceholderManager::parseVariableDefinition(int& number, EString& name, const EMultiLangString& text) const
{
    EString trimmed = text.getString(0);
    trimmed.trimLeft();
    const int bullet = trimmed.findFirst(mark(ZefVariableMark::Bullet));
    // Leaving here keeps number and name as the caller passed them, so they mean something only
    // after a true result.
    if (bullet < 0 || !holdsVariableMark(trimmed))
        return false;
    const int equals = trimmed.findFirst(mark(ZefVariableMark::DefinitionMark));
    if (equals < 0) {
        number = -1;
        name = trimmed;
        return true;
    }
    // A definition whose number cannot be read names variable 0.
    int read = 0;
    // The position test must come first: with the "=" in front of the bullet, as in "a=•1:x", the
    // length handed to mid would be -2.
    number = equals > bullet && trimmed.mid(bullet + 1, equals - bullet - 1).get(read) ? read : 0;
    name = trimmed.mid(equals + 1);
    std::replace(name.begin(), name.end(), L' ', L'_');
    return true;
}

bool ZefMacroPlaceholderManager::holdsVariableMark(const EString& text)
{
    // A bullet followed by a variable number and the definition or the value mark, with no blank
    // between them; any other bullet (a list item, "Step <bullet> one") is an ordinary character.
    const wchar_t bullet = mark(ZefVariableMark::Bullet);
    // Each bullet is tried in turn, because a list bullet may precede the one that counts: in "•
    // •12:24" the first has no digits, the second has two followed by ":".
    for (int at = text.findFirst(bullet); at >= 0; at = text.findFirst(bullet, at + 1)) {
        const int digits = digitRunLength(text, at + 1);
        const wchar_t next = text.charAt(at + 1 + digits); // '\0' after the end
        if (digits > 0 && (next == mark(ZefVariableMark::DefinitionMark) || next == mark(ZefVariableMark::ValueMark)))
            return true;
    }
    return false;
}

bool ZefMacroPlaceholderManager::setVariableName(int number, const EString& name)
{
    // The map is filled even without a placeholder object, so later texts can still resolve the
    // number; false means only that no placeholder took the name. A repeated number overwrites the
    // earlier name in the map.
    m_variableNames[number] = name;
    if (!m_hPlaceholder.isValid())
        return false;
    DMPlaceHolder(m_hPlaceholder).addVariable(name);
    return true;
}

int ZefMacroPlaceholderManager::getVariableNumber(const EString& text)
{
    const int bullet = text.findFirst(mark(ZefVariableMark::Bullet));
    if (bullet < 0)
        return -1;
    // The whole run of digits is taken, so "•12" is variable 12 and not variable 1 followed by a
    // 2.
    const int digits = digitRunLength(text, bullet + 1);
    int number = -1;
    // Digits that cannot be read as an int also count as no variable, and the callers then leave
    // the text out.
    if (digits == 0 || !text.mid(bullet + 1, digits).get(number))
        return -1;
    return number;
}

// The index operator adds an empty entry for an unknown number, which is why this method cannot be
// const. Such a use shows up as "<>" in a replaced text.
EString ZefMacroPlaceholderManager::getVariableName(int number) { return m_variableNames[number]; }

// For "•1:10 •2:20:mm" the pieces yield "10" and "20", so the record is named "10 20"; what
// follows the second value mark is dropped.
EString ZefMacroPlaceholderManager::buildRecordName(const EString& valueText)
{
    const wchar_t valueMark = mark(ZefVariableMark::ValueMark);
    EString record;
    for (const EString& piece : valueText.splitAtBlanks()) {
        // A piece without a value mark adds nothing to the name, although addValueRecord still
        // sets an empty value for it.
        const int first = piece.findFirst(valueMark);
        if (first < 0)
            continue;
        const int second = piece.findFirst(valueMark, first + 1);
        record += (second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1)) + L" ";
    }
    record.trimRight();
    return record;
}

// Cuts the text into pieces and values in the same way as buildRecordName. Change both together,
// or the record's name no longer matches its values.
bool ZefMacroPlaceholderManager::addValueRecord(const EString& valueText)
{
    if (!m_hPlaceholder.isValid())
        return false;
    DMPlaceHolder placeholder(m_hPlaceholder);
    // The name is the key for each setValue below; two value texts with the same values therefore
    // yield the same record name.
    const EString recordName = buildRecordName(valueText);
    placeholder.addRecord(recordName);
    const wchar_t valueMark = mark(ZefVariableMark::ValueMark);
    const wchar_t bullet = mark(ZefVariableMark::Bullet);
    for (const EString& piece : valueText.splitAtBlanks()) {
        const int first = piece.findFirst(valueMark);
        // Traced for "•2:20:mm": first is 2, the number text is "•2", the loop strips it to "2",
        // and the value becomes "20".
        EString numberText = first < 0 ? piece : piece.left(first);
        while (!numberText.isEmpty() && numberText.charAt(0) == bullet)
            numberText.erase(0, 1);
        int number = 0;
        numberText.get(number);
        EString value;
        if (first >= 0) {
            const int second = piece.findFirst(valueMark, first + 1);
            value = second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1);
        }
        // The variable is addressed by its name, so its definition must have been read by now; an
        // unknown number passes an empty name.
        placeholder.setValue(recordName, getVariableName(number), value);
    }
    return true;
}

// The result is built in a new string, so a name that itself holds a bullet and digits is not
// expanded again. With variable 1 named "Motor", "•1/a" becomes "<Motor>/a".
EString ZefMacroPlaceholderManager::replaceVariableNumbers(const EString& text)
{
    // Every use is replaced, whatever its number: a text that uses two variables is recorded
    // with both names.
    const wchar_t bullet = mark(ZefVariableMark::Bullet);
    EString result;
    int i = 0;
    while (i < text.getLength()) {
        const wchar_t c = text.charAt(i);
        // The count is 0 for ordinary characters and for a bullet without a number, which sends
        // both to the copying branch.
        const int digits = c == bullet ? digitRunLength(text, i + 1) : 0;
        int number = -1;
        if (digits > 0 && text.mid(i + 1, digits).get(number)) {
            result += mark(ZefVariableMark::NameOpen);
            result += getVariableName(number);
            result += mark(ZefVariableMark::NameClose);
            // Steps over the bullet and its digits together, three characters for "•12"; otherwise
            // the digits would be copied behind the name.
            i += 1 + digits;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

void ZefMacroPlaceholderManager::addStringPropertyEntry(const EString& text, const DMHandleBase& object,
                                                        const EPropDescr& descr)
{
    if (!m_hPlaceholder.isValid() || getVariableNumber(text) < 0)
        return;
    EMultiLangString stored;
    // A plain string carries no language, so it is stored under the host's language and the entry
    // gets the same multi-language form as in addMultiLangPropertyEntry.
    stored.setString(ELanguage::getLangISO(), replaceVariableNumbers(text));
    DMPlaceHolder(m_hPlaceholder).setPropertyEntry(object, descr.getId(), descr.getIndex(), stored.getAsString());
}

void ZefMacroPlaceholderManager::addMultiLangPropertyEntry(const EMultiLangString& text, const DMHandleBase& object,
                                                           const EPropDescr& descr)
{
    if (!m_hPlaceholder.isValid())
        return;
    const std::vector<ISO639Code::Language> languages = text.getLanguageList();
    // A text without language information is recorded under the host's language.
    const bool onlyNone = languages.size() == 1 && languages[0] == ISO639Code::None;
    EMultiLangString converted;
    for (ISO639Code::Language language : languages) {
        const EString one = text.getString(language);
        // A language that uses no variable is left out of the entry instead of being copied
        // unchanged.
        if (getVariableNumber(one) < 0)
            continue;
        converted.setString(onlyNone ? ELanguage::getLangISO() : language, replaceVariableNumbers(one));
    }
    // When no language used a variable, nothing was converted and no entry is written.
    if (converted.containsData())
        DMPlaceHolder(m_hPlaceholder).setPropertyEntry(object, descr.getId(), descr.getIndex(), converted.getAsString());
}

// Numbers are resolved while the instances are visited, so the variable names must be set before
// this call.
void ZefMacroPlaceholderManager::replaceVariablesInPage(const DmgDocumentHandle& page)
{
    if (!m_hPlaceholder.isValid() || !page.isValid())
        return;
    DmgInstanceQuery query(page.getDatabaseId());
    for (const DmgInstanceHandle& instance : query.getInstances(page)) {
        if (!instance.isValid())
            continue;
        // The two casts are independent tests; an instance that is neither a function nor a text
        // still has its properties searched below.
        const FunctionBaseHandle function = handle_cast<FunctionBaseHandle>(instance);
        if (function.isValid())
            addStringPropertyEntry(function.getVisibleNameText(), function, EPropDescr(ZefPropertyId::VisibleName, 0));
        const DmgTextHandle text = handle_cast<DmgTextHandle>(instance);
        // A drawn text's own text is no property: it goes under the empty descriptor.
        if (text.isValid())
            addMultiLangPropertyEntry(text.getText(), text, EPropDescr());
        for (const auto& property : instance.getProperties()) {
            // The property's definition decides how the value is read; types other than string and
            // multi-language cannot hold a variable and are passed over.
            const unsigned short type = EPropertyDef(property.first.getId()).getType();
            if (type == EPropertyValue::TypeString)
                addStringPropertyEntry(property.second.getAsString(), instance, property.first);
            else if (type == EPropertyValue::TypeMultiLang)
                addMultiLangPropertyEntry(property.second.getMultiLangString(), instance, property.first);
        }
    }
}

// ---------------------------------------------------------------- sign variables

bool ZefMacroPlaceholderManager::convertVariableSignText(std::vector<EString>& names, EString& out,
                                                         const EString& in) const
{
    const wchar_t sign = m_cVariableSign;
    const wchar_t open = mark(ZefVariableMark::NameOpen);
    const wchar_t close = mark(ZefVariableMark::NameClose);
    const wchar_t pipe = mark(ZefVariableMark::Pipe);
    const wchar_t escape = mark(ZefVariableMark::PipeEscape);
    EString terminators;
    for (const EString& t : zefVariableMarkTexts(ZefVariableMark::NameTerminator))
        terminators += t;
    // The sign in use ends a name too, so "#X1#X2" yields the two names X1 and X2.
    terminators += sign;

    EString text = in;
    text.trimLeft();
    bool result = false;
    // Traced for "#X1=#X2": the first pass gives "<X1>=#X2" and resumes at 4, the second finds the
    // sign at 5 and gives "<X1>=<X2>".
    int p = text.findFirst(sign);
    // Every pass takes one sign out of the text; the bound only guards a sign that the
    // conversion's own brackets could feed again.
    for (int passes = text.getLength() + 1; p >= 0 && passes > 0; --passes) {
        // A doubled sign stands for the sign itself: the first stays as an ordinary character.
        if (text.charAt(p + 1) == sign)
            ++p;
        // g is where the name begins. For "##X1", p has moved to 1 and g is 2, so the text becomes
        // "#<X1>" with the name X1.
        const int g = p + 1;
        // A pipe in the name is escaped once.
        for (int bar = text.findFirst(pipe, g); bar >= 0; bar = text.findFirst(pipe, bar + 1)) {
            // A pipe that already has its escape is passed over, so a later pass does not escape
            // it twice. The insertion lies at or behind g and leaves p valid.
            if (bar == 0 || text.charAt(bar - 1) != escape) {
                text.insert(static_cast<size_t>(bar), 1, escape);
                break;
            }
        }
        int next;
        if (g < text.getLength() && text.charAt(g) == open) {
            // Searched after the pipe step, because an inserted escape shifts the closing bracket.
            const int found = text.findFirst(close, g);
            if (found < 0)
                break; // an unclosed name ends the conversion of this text
            const EString bracketed = text.mid(g, found - g + 1);
            EString name = text.mid(g, found - g);
            name.erase(std::remove_if(name.begin(), name.end(), [&](wchar_t c) { return c == open || c == close; }),
                       name.end());
            names.push_back(name);
            result = true;
            // The rear insertion comes first so that p still points at the sign. "#<X1>" becomes
            // "#<X1>>", then "<#<X1>>", then "<<X1>>", and replacing "<X1>" by "X1" leaves "<X1>".
            text.insert(static_cast<size_t>(found), 1, close);
            text.insert(static_cast<size_t>(p), 1, open);
            text.erase(static_cast<size_t>(p) + 1, 1);
            text.replaceFirst(bracketed, name);
            next = found;
        } else {
            const int terminator = findFirstOf(text, terminators, g);
            // Without a terminator the name runs to the end of the text, so nothing is left to
            // search and the loop ends.
            if (terminator < 0) {
                names.push_back(text.mid(g));
                result = true;
                text.insert(static_cast<size_t>(p), 1, open);
                text += close;
                text.erase(static_cast<size_t>(p) + 1, 1);
                break;
            }
            names.push_back(text.mid(g, terminator - g));
            result = true;
            // Again from back to front, to keep p valid: "#X1=5" becomes "#X1>=5", then "<#X1>=5",
            // then "<X1>=5", and the search resumes at the "=".
            text.insert(static_cast<size_t>(terminator), 1, close);
            text.insert(static_cast<size_t>(p), 1, open);
            text.erase(static_cast<size_t>(p) + 1, 1);
            // The inserted '>' stands where the terminator stood.
            next = terminator + 1;
        }
        p = text.findFirst(sign, next);
    }
    // Set even when the result is false, because convertVariableSignMultiLangText ignores the
    // result and keeps the text of each language. After an unclosed name, the conversions made
    // before it stand.
    out = text;
    return result;
}

// The caller must pass names in empty, since the result is read from it. One language with a
// variable is enough for true, and languages without one are carried over so that writing the
// result back loses none.
bool ZefMacroPlaceholderManager::convertVariableSignMultiLangText(std::vector<EString>& names, EMultiLangString& out,
                                                                  const EMultiLangString& in) const
{
    out.clear();
    for (const auto& entry : in.getTexts()) {
        EString converted;
        convertVariableSignText(names, converted, entry.second);
        out.setString(entry.first, converted);
    }
    return !names.empty();
}

bool ZefMacroPlaceholderManager::ensureVariable(const EString& name, unsigned long databaseId)
{
    m_collectedNames.push_back(name);
    // The first name met creates the object; later names find the handle valid and share it.
    if (!m_hPlaceholder.isValid())
        m_hPlaceholder = DMPlaceHolder::create(databaseId, false, 2147483647);
    if (!m_hPlaceholder.isValid())
        return false;
    DMPlaceHolder placeholder(m_hPlaceholder);
    // False is also the answer for a name that is already a variable, so it does not by itself
    // mean failure; the callers here ignore it.
    if (placeholder.findVariable(name) != DMPlaceHolder::npos)
        return false;
    return placeholder.addVariable(name);
}

void ZefMacroPlaceholderManager::convertVariableSignProperties(DMPropertyUserBase& object)
{
    if (!object.isValid())
        return;
    for (const auto& property : object.getProperties()) {
        const EPropDescr& descr = property.first;
        const unsigned short type = EPropertyDef(descr.getId()).getType();
        // The list is fresh for each property: names left from an earlier one would make
        // convertVariableSignMultiLangText report a conversion that did not happen.
        std::vector<EString> names;
        if (type == EPropertyValue::TypeString) {
            EString converted;
            if (!convertVariableSignText(names, converted, property.second.getAsString()))
                continue;
            // This must precede the property entry, because ensureVariable may have to create the
            // placeholder. A true conversion has delivered at least one name, so the loop does
            // run.
            for (const EString& name : names)
                ensureVariable(name, object.getDatabaseId());
            DMPlaceHolder(m_hPlaceholder).setPropertyEntry(object, descr.getId(), descr.getIndex(), converted);
            object.setProperty(descr, converted);
        } else if (type == EPropertyValue::TypeMultiLang) {
            EMultiLangString converted;
            if (!convertVariableSignMultiLangText(names, converted, property.second.getMultiLangString()))
                continue;
            for (const EString& name : names)
                ensureVariable(name, object.getDatabaseId());
            DMPlaceHolder(m_hPlaceholder)
                .setPropertyEntry(object, descr.getId(), descr.getIndex(), converted.getAsString());
            object.setProperty(descr, converted);
        }
    }
}

void ZefMacroPlaceholderManager::convertVariableSignFunctionProperty(FunctionBaseHandle& function,
                                                                     const EPropDescr& descr)
{
    EString value;
    function.getProperty(descr, value);
    // Values without the sign leave early, before any conversion work.
    if (value.isEmpty() || !value.contains(EString(m_cVariableSign)))
        return;
    std::vector<EString> names;
    EString converted;
    if (!convertVariableSignText(names, converted, value))
        return;
    for (const EString& name : names)
        ensureVariable(name, function.getDatabaseId());
    DMPlaceHolder(m_hPlaceholder).setPropertyEntry(function, descr.getId(), descr.getIndex(), converted);
    function.setProperty(descr, converted);
}

void ZefMacroPlaceholderManager::convertVariableSignFunction(const DmgDocumentHandle& page,
                                                             FunctionBaseHandle& function)
{
    std::vector<EString> names;
    EString converted;
    // Decides two things below: how the object is renamed, and that the text and PLC properties
    // are skipped.
    const bool interruptionPoint = handle_cast<InterruptionPointHandle>(function).isValid();
    if (convertVariableSignText(names, converted, function.getVisibleNameText())) {
        for (const EString& name : names)
            ensureVariable(name, page.getDatabaseId());
        DMPlaceHolder(m_hPlaceholder).setPropertyEntry(function, ZefPropertyId::VisibleName, 0, converted);
        // Without the tools interface the entry is still recorded, but the object keeps its
        // visible name.
        if (m_pDeviceTagTools.isValid()) {
            if (interruptionPoint) {
                renameInterruptionPoint(function, converted);
            } else {
                // The tools pointer is a member that outlives one page, so the current page is set
                // before each adjustment.
                m_pDeviceTagTools->setPage(handle_cast<PageHandle>(page));
                m_pDeviceTagTools->adjustFunctionName(handle_cast<DMFunctionHandle>(function), converted);
            }
        }
    }
    // Interruption points and location boxes get only their name converted here;
    // convertVariableSignPage passes their other properties to convertVariableSignProperties.
    if (interruptionPoint || handle_cast<LocationBoxHandle>(function).isValid())
        return;
    for (unsigned short id : {ZefPropertyId::FunctionText20038, ZefPropertyId::PlcText, ZefPropertyId::PlcAddress,
                              ZefPropertyId::PlcMasterAddress})
        convertVariableSignFunctionProperty(function, EPropDescr(id, 0));
}

void ZefMacroPlaceholderManager::convertVariableSignPage(const DmgDocumentHandle& page)
{
    if (!page.isValid())
        return;
    // The page's own properties are converted first, by the same method that later handles each
    // instance.
    DMPropertyUserBase pageObject(page);
    convertVariableSignProperties(pageObject);
    DmgInstanceQuery query(page.getDatabaseId());
    // The handle is taken by value because convertVariableSignProperties needs an object it may
    // modify.
    for (DmgInstanceHandle instance : query.getInstances(page)) {
        if (!instance.isValid())
            continue;
        FunctionBaseHandle function = handle_cast<FunctionBaseHandle>(instance);
        if (function.isValid())
            convertVariableSignFunction(page, function);
        DmgTextHandle text = handle_cast<DmgTextHandle>(instance);
        // In plug and socket texts the sign is part of the data, so their contents are neither
        // rewritten nor recorded.
        if (text.isValid() && !isEECText(text.getText())) {
            std::vector<EString> names;
            EMultiLangString converted;
            if (convertVariableSignMultiLangText(names, converted, text.getText())) {
                for (const EString& name : names)
                    ensureVariable(name, page.getDatabaseId());
                DMPlaceHolder(m_hPlaceholder).setPropertyEntry(text, 0, 0, converted.getAsString());
                text.setContents(converted);
            }
        }
        convertVariableSignProperties(instance);
    }
}

bool ZefMacroPlaceholderManager::renameInterruptionPoint(FunctionBaseHandle& function, const EString& text)
{
    if (!function.isValid())
        return false;
    ZefDeviceDesignation designation;
    designation.setVisibleBmk(text);
    EPropertyList fullList;
    EPropertyList visibleList;
    EString rest;
    // Parsing comes before the first change to the function, so a text that is no valid
    // designation leaves its names untouched.
    if (!s_ipNameParser.parseIPName(designation, fullList, visibleList, rest))
        return false;
    function.setVisibleName(visibleList);
    EsFunctionPlacementTools tools(function.getPage());
    tools.evaluateName(function, visibleList);
    function.setName(visibleList);
    return true;
}
