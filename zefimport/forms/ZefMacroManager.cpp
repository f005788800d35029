/*
 * Owns at most one open macro and passes records, import and finish on to it. Finishing deletes
 * the macro, so a pointer handed out earlier must not be used afterwards.
 */
#include "forms/ZefMacroManager.h"

#include "forms/ZefMacro.h"
#include "frame/ZefRecordsRead.h"
#include "frame/ZefTrace.h"

namespace {
const wchar_t* const kSource = L"ZefMacroManager";
} // namespace

ZefMacroManager::ZefMacroManager(const ZefMacroManager&) : ZefBaseManager() {}

// The target keeps its own open macro, and the source keeps its macro too.
ZefMacroManager& ZefMacroManager::operator=(const ZefMacroManager&) { return *this; }

ZefMacroManager::~ZefMacroManager() = default;

ZefMacro* ZefMacroManager::createZefMacro(const EFileName& targetMacroFile, ZefMacroType macroType,
                                          const EString& oldFileExtension, const EString& macroDirectory,
                                          unsigned long databaseId, long macroNumber, int variant,
                                          bool storeAsWindowMacro, bool fluid)
{
    // The leftover macro is finished without an owner, so its unwritten values are forgotten, not
    // named.
    if (m_pZefMacro) {
        zefAssertTrace(L"m_pZefMacro==NULL", kSource, 55);
        finishMacro();
    }
    m_pZefMacro = ZefMacro::createObject(targetMacroFile, macroType, oldFileExtension, macroDirectory, databaseId,
                                         macroNumber, variant, storeAsWindowMacro, fluid);
    // Null when no macro could be made; the manager then has no current macro.
    return m_pZefMacro.get();
}

bool ZefMacroManager::importMacro(const ZefMacroHeadData& head)
{
    return m_pZefMacro ? m_pZefMacro->import(head) : true;
}

bool ZefMacroManager::finishMacro() { return finishMacro(ZefValueOwner(), false); }

bool ZefMacroManager::finishMacro(const ZefValueOwner& owner, bool bNameValues)
{
    if (!m_pZefMacro)
        return true;
    // A macro that was not imported is only traced; finish still runs and decides the result.
    if (!m_pZefMacro->isImported())
        zefAssertTrace(L"m_pZefMacro->isImported()", kSource, 77);
    const bool result = m_pZefMacro->finish();
    // Runs after finish, which still takes values from the head, and before the reset that deletes
    // the macro.
    m_pZefMacro->nameValuesNotTaken(owner, result && bNameValues);
    m_pZefMacro.reset();
    return result;
}

bool ZefMacroManager::addEntry(ZefEntry& entry) { return m_pZefMacro ? m_pZefMacro->addEntry(entry) : false; }

void ZefMacroManager::setVariant(int variant)
{
    if (m_pZefMacro)
        m_pZefMacro->setVariant(variant);
}
