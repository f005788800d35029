// The symbol libraries of a project: embedding a library file, the index of a library and the
// symbols of a symbol data. A project's libraries are its embedded library entries; entry i
// (from 0) has index i + 1, index 0 being the base symbols every project has. Also the symbol a
// reference shows and the property configurations a symbol offers.

#include <metaquery/DMQueryBase.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMProject.h>
#include <projmodel/BaseSymbolsState.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolReferenceHandle.h>
#include <projstore/EsProject.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/EFileName.h>

#include <algorithm>

namespace {

EString bareName(const EString& fileName) { return EFileName(fileName).getFileName(false); }

DbDatabaseId& baseLibrary()
{
    // One value for the whole process, shared by all projects; until setLibrary is called, and
    // again after reset, index 0 resolves to DB_ID_NONE.
    static DbDatabaseId s_library = DB_ID_NONE;
    return s_library;
}

} // namespace

void BaseSymbolsState::setLibrary(DbDatabaseId library) { baseLibrary() = library; }

DbDatabaseId BaseSymbolsState::library() { return baseLibrary(); }

void BaseSymbolsState::reset() { baseLibrary() = DB_ID_NONE; }

bool DMProject::getSymbolLibraryIndex(const ProjectHandle& project, const EString& fileName, std::uint16_t& index)
{
    if (!project.isValid())
        return false;
    // Both sides go through bareName and are compared without regard to case, so the folder in the
    // given file name plays no part.
    const EString wanted = bareName(fileName);
    const auto entries = DMEmbeddedLibsMgmt::getInstance()->getEntries(project.getDatabaseId());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (bareName(entries[i].first).equalsNoCase(wanted)) {
            // The first matching entry wins. Index 0 stays reserved for the base symbols, so entry
            // 0 yields 1; without a match the caller's variable is left as it was.
            index = static_cast<std::uint16_t>(i + 1);
            return true;
        }
    return false;
}

DbDatabaseId DMProject::getSymbolLibraryDatabase(const ProjectHandle& project, std::uint16_t index)
{
    if (Q7Faults::hit("DMProject::getSymbolLibraryDatabase") == Q7FaultAction::Invalid)
        return DB_ID_NONE;
    if (!project.isValid())
        return DB_ID_NONE;
    // Answered only after the project check, so even the base symbols need a valid project.
    if (index == 0)
        return baseLibrary();
    const auto entries = DMEmbeddedLibsMgmt::getInstance()->getEntries(project.getDatabaseId());
    // The index counts from 1, so one equal to the size is still valid: with two entries, 1 and 2
    // give a library and 3 gives DB_ID_NONE.
    if (index > entries.size())
        return DB_ID_NONE;
    return entries[index - 1u].second;
}

SymbolHandle DMSymbolData::getSymbol(const ProjectHandle& project) const
{
    if (!m_bSet)
        return SymbolHandle();
    const DbDatabaseId library = DMProject::getSymbolLibraryDatabase(project, m_uLibrary);
    if (library == DB_ID_NONE)
        return SymbolHandle();
    const Q7Store& store = Q7Store::instance();
    // Goes through the objects of the library until one is a symbol with the wanted number, so the
    // time taken grows with the size of the library. Objects of other classes give an invalid
    // handle and are passed over.
    for (std::uint32_t id : store.objectIds(library)) {
        SymbolHandle symbol = handle_cast<SymbolHandle>(DMHandleBase(DbObjectId(library, id), 0));
        if (symbol.isValid() && symbol.getId() == static_cast<int>(m_uSymbol))
            return symbol;
    }
    return SymbolHandle();
}

bool EsProject::embedSymbolLibrary(DbDatabaseId databaseId, const EString& fileNameWithoutExtension, int,
                                   const EString& directory)
{
    if (Q7Faults::hit("EsProject::embedSymbolLibrary") == Q7FaultAction::Invalid)
        return false;
    if (!DMProject::getProject(databaseId).isValid() || fileNameWithoutExtension.isEmpty())
        return false;
    const EString name = bareName(fileNameWithoutExtension);
    // A name that is already embedded counts as success, so a repeated call adds no second entry
    // and does not shift the indexes of the others.
    if (DMEmbeddedLibsMgmt::getInstance()->findEntry(databaseId, name) != DB_ID_NONE)
        return true;

    const EString fullName = EsSymbolLibrary::libraryFileName(
        directory.isEmpty() ? fileNameWithoutExtension : directory + L"\\" + fileNameWithoutExtension);
    Q7Store& store = Q7Store::instance();
    // A library already loaded from this file is shared. Otherwise it is opened with mode 1, for
    // reading, which leaves it not writable, so that closing it does not save it.
    DbDatabaseId library = store.findDatabaseByFile(fullName);
    if (library == DB_ID_NONE)
        library = EsSymbolLibrary::open(fullName, 1);
    if (library == DB_ID_NONE)
        return false;
    const Q7Database* db = store.database(library);
    // The lookup by file accepts a database of any kind, so the kind is checked before the entry
    // is made.
    if (!db || db->kind != "symbolLibrary")
        return false;
    return DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(databaseId, name, library);
}

SymbolHandle SymbolReferenceHandle::getSymbol() const
{
    if (!isValid())
        return SymbolHandle();
    // The library index in the symbol data has a meaning only within one project, so it is
    // resolved against the project that holds the reference.
    return getSymbolData().getSymbol(DMProject::getProject(getDatabaseId()));
}

bool SymbolHandle::isPropertyConfigurationInstanceSet(int iSet) const
{
    if (!isValid())
        return false;
    // The property texts of the symbol itself and of the objects it holds (its variants).
    std::vector<DMHandleBase> owners = {*this};
    for (const DbObjectId& id : DMQueryBase(getDatabaseId()).findObjects("", *this))
        owners.emplace_back(id, 0);
    for (const DMHandleBase& owner : owners)
        for (const DMContextPropertyInstanceHandle& text : DMContextPropertyInstance::getEmbedded(owner))
            if (text.getSymRefConfiguration() == iSet)
                return true;
    return false;
}

SymbolVariantHandle DMProject::getSymbolVariant(const ProjectHandle& project, std::uint16_t uLibrary,
                                                std::uint16_t uSymbol, std::uint8_t uVariant)
{
    // The variant is found by its stored variant index, not by its position among the variants.
    const SymbolHandle symbol = DMSymbolData(uLibrary, uSymbol, uVariant).getSymbol(project);
    return symbol.isValid() ? symbol.getVariant(uVariant) : SymbolVariantHandle();
}
