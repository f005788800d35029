/*
 * Serves the import with settings, symbol libraries and the list of symbol files. The symbol table
 * lives in the settings as texts of five fields joined by semicolons; one function splits them
 * into four maps with the same keys and another joins them again, and lookups and changes go
 * through these, so each works on the stored state. A symbol file's library is sought in this
 * table first and in the symbol mapping second. The path list is read through a small line reader
 * that shares its line count with the caller for messages.
 */
#include "frame/ZefImportHelper.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefMessages.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTextValue.h"

#include <confstore/ESNodeHandle.h>
#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <corekit/EStringTokenizer.h>
#include <metaquery/DMQueryBase.h>
#include <objhandles/DMHandleBase.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projmodel/DMProject.h>
#include <projstore/EsFileNameUtility.h>
#include <services/IV5LanguageTool.h>
#include <services/IXCSProjectTransform.h>
#include <showrules/XPddProjectVisibilityHelper.h>
#include <sysio/CFileException.h>
#include <sysio/EFileName.h>
#include <sysio/EPathMap.h>
#include <sysio/EStdioFile.h>

#include <set>

namespace {

const wchar_t* const kSource = L"ZefImportHelper";
const int kSymbolLibraryType = 2;

EString boolText(bool value) { return EString().set(value); }

} // namespace

void ZefImportHelper::getSymbolConversionTable(std::map<EString, EString>& databases,
                                               std::map<EString, EString>& secondDatabases,
                                               std::map<EString, bool>& firstFlags,
                                               std::map<EString, bool>& secondFlags)
{
    databases.clear();
    secondDatabases.clear();
    firstFlags.clear();
    secondFlags.clear();
    // Emptied slots are passed over, which is how entries blanked by saving or deleting vanish
    // from the table.
    for (const EString& value :
         getNonEmptyValues(ZefSettingKeys::kSymbolConversionNode, ZefSettingKeys::kSymbolConversionEntries)) {
        EStringTokenizer fields(value, L";");
        // The fields are origin, database, first flag, second database and second flag.
        // saveSymbolFileTable writes the same order, so the two must change together. When an
        // origin occurs twice, the later entry wins in all four maps.
        const EString origin = fields.getToken(0);
        databases[origin] = fields.getToken(1);
        firstFlags[origin] = valueOfText<bool>(fields.getToken(2));
        secondDatabases[origin] = fields.getToken(3);
        secondFlags[origin] = valueOfText<bool>(fields.getToken(4));
    }
}

void ZefImportHelper::saveSymbolFileTable(const std::map<EString, EString>& databases,
                                          const std::map<EString, EString>& secondDatabases,
                                          const std::map<EString, bool>& firstFlags,
                                          const std::map<EString, bool>& secondFlags)
{
    ESNodeHandle node(ZefSettingKeys::kSymbolConversionNode);
    int index = 0;
    // databases decides what is written: an origin found only in the other maps is dropped, and
    // one they lack gets an empty second database and false flags.
    for (const auto& entry : databases) {
        const EString& origin = entry.first;
        auto second = secondDatabases.find(origin);
        auto first = firstFlags.find(origin);
        auto secondFlag = secondFlags.find(origin);
        EString value = origin;
        value += L";" + entry.second;
        value += L";" + boolText(first != firstFlags.end() && first->second);
        value += L";" + (second != secondDatabases.end() ? second->second : EString());
        value += L";" + boolText(secondFlag != secondFlags.end() && secondFlag->second);
        node.setStringSetting(ZefSettingKeys::kSymbolConversionEntries, index++, value);
    }
    // Values beyond the written count would come back as entries of origins the user removed.
    const int count = node.getCountOfValues(ZefSettingKeys::kSymbolConversionEntries);
    // With five values stored before and three written now, index is 3 here and slots 3 and 4 are
    // emptied.
    for (int i = index; i < count; ++i)
        node.setStringSetting(ZefSettingKeys::kSymbolConversionEntries, i, EString());
}

// Lays the given entries over the stored ones and writes the whole table back. With X to A and Y
// to B stored, passing X to C leaves X to C and Y to B. Nothing is removed this way; to drop an
// origin, save a table without it.
void ZefImportHelper::changeSymbolFileTable(const std::map<EString, EString>& databases,
                                            const std::map<EString, EString>& secondDatabases,
                                            const std::map<EString, bool>& firstFlags,
                                            const std::map<EString, bool>& secondFlags)
{
    std::map<EString, EString> storedDatabases, storedSecond;
    std::map<EString, bool> storedFirstFlags, storedSecondFlags;
    getSymbolConversionTable(storedDatabases, storedSecond, storedFirstFlags, storedSecondFlags);
    for (const auto& e : databases)
        storedDatabases[e.first] = e.second;
    for (const auto& e : secondDatabases)
        storedSecond[e.first] = e.second;
    for (const auto& e : firstFlags)
        storedFirstFlags[e.first] = e.second;
    for (const auto& e : secondFlags)
        storedSecondFlags[e.first] = e.second;
    saveSymbolFileTable(storedDatabases, storedSecond, storedFirstFlags, storedSecondFlags);
}

void ZefImportHelper::deleteSymbolFileTable()
{
    ESNodeHandle node(ZefSettingKeys::kSymbolConversionNode);
    const int count = node.getCountOfValues(ZefSettingKeys::kSymbolConversionEntries);
    for (int i = 0; i < count; ++i)
        node.setStringSetting(ZefSettingKeys::kSymbolConversionEntries, i, EString());
}

// An unknown origin leaves the three outputs as they were. A known one with an empty database sets
// them and still answers false, which sends getSymbolDatabasePath on to the symbol mapping.
bool ZefImportHelper::getSymbolDatabasePathFromSetting(EString& database, bool& firstFlag, bool& secondFlag,
                                                       const EString& origin)
{
    std::map<EString, EString> databases, secondDatabases;
    std::map<EString, bool> firstFlags, secondFlags;
    getSymbolConversionTable(databases, secondDatabases, firstFlags, secondFlags);
    auto it = databases.find(origin);
    if (it == databases.end())
        return false;
    database = it->second;
    firstFlag = firstFlags[origin];
    secondFlag = secondFlags[origin];
    return !database.isEmpty();
}

bool ZefImportHelper::getSymbolDatabasePath(EString& database, bool& firstFlag, bool& secondFlag,
                                            const EString& fileName, const EString& directory, const EString&)
{
    // This full path is the key of the stored table; directory is expected without a closing
    // backslash, as one is put in here.
    const EString origin = directory + L"\\" + fileName;
    if (getSymbolDatabasePathFromSetting(database, firstFlag, secondFlag, origin))
        return true;
    // Without a stored database the symbol mapping names the customer library of the file.
    EString base, second, customer;
    bool hasSecond = false;
    getSymbolDBsByOriginSymbolFile(origin, base, second, hasSecond, customer);
    if (customer.isEmpty())
        return false;
    database = customer;
    secondFlag = hasSecond;
    return true;
}

bool ZefImportHelper::getSymbolDatabasePath(EString& databaseDirectory, EString& databaseName, bool& firstFlag,
                                            bool& secondFlag, const EString& symbolFilePath)
{
    const EFileName file(symbolFilePath);
    EString database;
    const bool found =
        getSymbolDatabasePath(database, firstFlag, secondFlag, file.getFileName(true), file.getDir(), EString());
    const int slash = database.findLast(L'\\');
    const int dot = database.findLast(L'.');
    databaseName = database;
    // The name runs from behind the last backslash to the last dot, but a dot counts only behind
    // that backslash. D:\Lib\Sym.abc has slash 6 and dot 10, so mid(7, 3) gives Sym; in
    // D:\V2.1\Sym the dot at 5 lies before the slash at 7, and the name runs to the end.
    if (slash >= 0)
        databaseName = database.mid(slash + 1, (dot > slash ? dot : database.getLength()) - slash - 1);
    else if (dot >= 0)
        databaseName = database.left(dot);
    databaseDirectory = slash >= 0 ? database.left(slash) : database;
    return found;
}

// Joins the symbol library folder, the base name stored in the library and the type's extension.
// Without a base name the result is an empty file name; whether the file exists is not looked at.
EFileName ZefImportHelper::getNameOfBaseSymbolDatabase(const SymbolLibraryHandle& library)
{
    DMTransactionHelper transaction(true);
    EString baseName;
    library.getProperty(EPropDescr(ZefPropertyId::BaseSymbolLibraryName, 0), baseName);
    transaction.commit();
    if (baseName.isEmpty())
        return EFileName();
    EString directory;
    GetBasePath(directory, kSymbolLibraryType);
    return EFileName(directory + L"\\" + baseName + EsFileNameUtility::getDotExtension(kSymbolLibraryType));
}

void ZefImportHelper::checkCustomerDatabase(const EString& libraryPath, const EString& baseLibraryPath,
                                            bool& hasVariants, bool& isBasedOn)
{
    hasVariants = false;
    isBasedOn = false;
    if (libraryPath.isEmpty() || !EFileName(libraryPath).existFile())
        return;
    // A library that is already open is used as it is and left open; only one opened here is
    // closed at the end.
    const bool wasOpen = EsSymbolLibrary::isOpen(libraryPath);
    const DbDatabaseId id = wasOpen ? EsSymbolLibrary::getId(libraryPath) : EsSymbolLibrary::open(libraryPath, 1);
    if (id == DB_ID_NONE)
        return;
    {
        // The block destroys the query and the symbol handle before the library can be closed
        // below.
        DMTransactionHelper transaction(true);
        DMTypedQuery<SymbolHandle> query(id, 0);
        query.queryAll();
        const SymbolHandle first = query.first();
        // The first symbol stands for the whole library. A library without symbols has no valid
        // first one, which must be caught before its properties are asked for.
        hasVariants = first.isValid() && !first.getUsedPropertyIndizes(ZefPropertyId::SymbolVariantMapping).empty();
        transaction.commit();
    }
    if (!baseLibraryPath.isEmpty()) {
        DMTransactionHelper transaction(true);
        EString madeFrom;
        DMSymbolLibrary::getSymbolLibrary(id).getProperty(EPropDescr(ZefPropertyId::OldSymbolFileName, 0), madeFrom);
        // Compared without extension and case: a stored name "iec" matches the base library
        // D:\Lib\IEC.abc.
        isBasedOn = madeFrom.equalsNoCase(EFileName(baseLibraryPath).getFileName(false));
        transaction.commit();
    }
    if (!wasOpen)
        EsSymbolLibrary::close(id);
}

void ZefImportHelper::GetBasePath(EString& path, const int& fileType)
{
    try {
        switch (fileType) {
        case 2:
            path = ESettings::getStringSetting(ZefSettingKeys::kSymbolLibraryFolder, 0);
            break;
        case 4:
            path = ESettings::getStringSetting(ZefSettingKeys::kFrameFolder, 0);
            break;
        case 82:
            path = ESettings::getStringSetting(ZefSettingKeys::kFormFolder, 0);
            break;
        default:
            path = L"$(VEMORA)";
            break;
        }
        // The folders from the settings go through the same substitution as the default, so they
        // may be stored with path variables.
        path = EPathMap::substitutePath(path);
    } catch (EBaseException& e) {
        e.fixMessage();
    }
}

// Judges by the extension alone, ignoring case; neither existence nor contents are looked at. A
// file with another extension is told to the user as not read.
bool ZefImportHelper::isValidSymbolDB(const EFileName& file)
{
    if (file.getExtension(false).lower() == EsFileNameUtility::getExtension(kSymbolLibraryType).lower())
        return true;
    ZefMessages::tell(ZefMessages::At::from(kSource, 290).alike(file.getFullName()), ZefMessageId::FileNotRead,
                      file.getFullName());
    return false;
}

namespace {

// A line of "PRJ_DATA.ASC": a name of letters, a colon and its value ("PROJEKT:DEMO", "SYMBOL:2").
bool isProjectDataLine(const EString& line)
{
    const int colon = line.findFirst(L':');
    if (colon <= 0)
        return false;
    for (int i = 0; i < colon; ++i) {
        const wchar_t c = line[static_cast<size_t>(i)];
        // Only ASCII letters count: SYMBOL:2 passes, while A1:x fails at its digit.
        if ((c < L'A' || c > L'Z') && (c < L'a' || c > L'z'))
            return false;
    }
    return true;
}

// The next line of the open file, converted; false at its end, or at an end-of-file mark that only
// line ends follow. lines counts the lines read (for a read error, which is thrown, and for what is
// told about a line: a mark before more data, a last line without its line end).
class SymbolListLines {
public:
    // Everything is held by reference, so the arguments must outlive this object.
    SymbolListLines(EStdioFile& file, IV5LanguageTool& tool, const EString& shownName, long long& lines)
        : m_file(file), m_tool(tool), m_shownName(shownName), m_lines(lines)
    {}

    bool next(EString& line)
    {
        for (;;) {
            if (m_markMet || !m_file.readString(line))
                return false;
            // Counted after a successful read and before endLine, which needs this line's number.
            // When readString throws, the count still stands at the last line read.
            ++m_lines;
            const ZefFileAccess::EndMark mark = ZefFileAccess::endLine(m_file, line, m_shownName, m_lines);
            if (mark == ZefFileAccess::EndMark::EndsFile) {
                m_markMet = true;
                // Text before the closing mark is still a line and is handed out; the next call
                // then ends the list.
                if (line.empty())
                    return false;
            } else if (mark == ZefFileAccess::EndMark::BeforeData && line.empty()) {
                continue; // a line of marks alone is no line of the list
            }
            // Converted last, so that endLine looks for marks and CRs in the line as it was read.
            m_tool.convertLine(line);
            return true;
        }
    }

private:
    EStdioFile& m_file;
    IV5LanguageTool& m_tool;
    const EString& m_shownName;
    long long& m_lines;
    bool m_markMet = false;
};

// The paths after the SYMBOL line of the open file; whether the file holds a line of its kind.
bool readSymbolLine(SymbolListLines& lines, std::vector<EString>& paths)
{
    bool ofItsKind = false;
    EString line;
    while (lines.next(line)) {
        // One name-and-value line is enough, so a file without a SYMBOL line can be of its kind
        // and still give no paths.
        ofItsKind = ofItsKind || isProjectDataLine(line);
        EStringTokenizer tokens(line, L":");
        if (tokens.getToken(0) != L"SYMBOL")
            continue;
        int count = 0;
        tokens.getToken(1).get(count);
        // count is tested before next() is called, so no line behind the list is taken. SYMBOL:2
        // takes the two lines after it; a file that ends sooner gives the paths it has.
        for (int i = 0; i < count && lines.next(line); ++i)
            paths.push_back(line);
        break;
    }
    return ofItsKind;
}

} // namespace

// Returns 0 after reading, or when the language tool is not available, 1 when an error was told,
// and 2 when the file is missing, which is not told here. Paths are appended to what the list
// holds, and those read before a read error stay in it.
unsigned ZefImportHelper::m_readSymbolFilePaths(const EString& directory, std::vector<EString>& paths)
{
    AfInterfaceSmartPtr<IV5LanguageTool> tool(L"V5LanguageTool", kSource, 286);
    if (tool.isNull())
        return 0;
    const EString fileName = directory + L"\\PRJ_DATA.ASC";
    EStdioFile file;
    EString reason;
    switch (ZefFileAccess::open(file, fileName, 0x40000, 128, reason)) {
    case ZefFileAccess::State::Missing:
        return 2;
    case ZefFileAccess::State::Unreadable:
        ZefFileAccess::reportUnreadable(fileName, reason);
        return 1;
    case ZefFileAccess::State::Open:
        break;
    }
    long long lines = 0;
    // The texts of a line name the file without its extension, as those of the other readers do.
    const EString bareName = EFileName(fileName).getFileName(false);
    SymbolListLines symbolLines(file, *tool.get(), bareName, lines);
    try {
        // The binary test comes first: it leaves the file at its start for the lines, and a binary
        // file is not searched for them at all.
        if (!ZefFileAccess::startsBinary(file) && readSymbolLine(symbolLines, paths))
            return 0;
    } catch (const CFileException&) {
        ZefFileAccess::reportUnreadable(fileName, ZefFileAccess::readErrorAtLine(lines + 1));
        return 1;
    }
    ZefFileAccess::reportNothingOfItsKind(fileName);
    return 1;
}

void ZefImportHelper::setProjectInVisible(const DMHandleBase& project, bool invisible)
{
    // The call takes visibility, hence the negation; an invalid handle is passed over without a
    // message.
    if (project.isValid())
        XPddProjectVisibilityHelper::getInstance()->setProjectVisibilityInPdd(project.getDatabaseId(), !invisible);
}

void ZefImportHelper::setProjectInVisible(unsigned long databaseId, bool invisible)
{
    setProjectInVisible(DMProject::getProject(databaseId), invisible);
}

EString ZefImportHelper::getVDPVariableName(wchar_t kind)
{
    // kind serves as a small number, not as a character: 5 asks for parameter 1803. A kind not
    // listed, such as 2, gives an empty text.
    static const std::map<wchar_t, int> s_parameters = {{1, 1671},  {3, 1789},  {5, 1803},  {7, 1670},
                                                        {8, 1673},  {14, 1794}, {16, 1672}, {18, 1800},
                                                        {19, 1781}, {20, 1786}, {21, 1797}, {22, 1776}};
    auto it = s_parameters.find(kind);
    EString text;
    if (it != s_parameters.end())
        ZefSettings::s_ZefProjectParam.getValue(it->second, text);
    return text;
}

void ZefImportHelper::doAutomaticNormConversion(const DMHandleBase& project, const EString& schemeName,
                                                EProgress* progress, const EString& text)
{
    AfInterfaceSmartPtr<IXCSProjectTransform> transform(L"IXCSProjectTransform", kSource, 446);
    if (transform.isNull() || !project.isValid(false))
        return;
    transform->transformProject(project, schemeName, progress, text);
}

std::vector<EString> ZefImportHelper::getNonEmptyValues(const EString& nodeName, const EString& list)
{
    std::vector<EString> values;
    const ESNodeHandle node(nodeName);
    const int count = node.getCountOfValues(list);
    for (int i = 0; i < count; ++i) {
        EString value = node.getStringSetting(list, i);
        // The stored order is kept but blanks close up, so a value's place in the result need not
        // be its slot in the settings.
        if (!value.isEmpty())
            values.push_back(std::move(value));
    }
    return values;
}

std::map<EString, EString> ZefImportHelper::readFormMapping()
{
    std::map<EString, EString> mapping;
    try {
        for (const EString& value :
             getNonEmptyValues(ZefSettingKeys::kFormMappingNode, ZefSettingKeys::kFormMappingTable)) {
            EStringTokenizer names(value, L";");
            const EString oldName = names.getToken(0);
            // An entry without an old name has no key to be found by and is left out; of two with
            // the same old name the later wins.
            if (!oldName.isEmpty())
                mapping[oldName] = names.getToken(1);
        }
    } catch (EBaseException& e) {
        e.fixMessage();
        // A mapping read halfway is dropped, so the caller gets a whole one or an empty one.
        mapping.clear();
    }
    return mapping;
}
