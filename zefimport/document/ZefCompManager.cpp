#include "document/ZefCompManager.h"

#include "devices/ZefSymbolInstance.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "project/ProjectImport.h"
#include "symbols/MultiPartComponentList.h"

#include "document/ZefBaseComponent.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefCompDispatchTable.h"
#include "document/ZefNotConvertedComponent.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefTrace.h"

namespace {

EString decimal(int i) { return EString::number(static_cast<long long>(i)); }

// Reader messages go out with the file and line of the record when it has a reader; the texts of
// one kind are the same text of the same number.
void outputRecordMessage(const ZefEntry& entry, ZefNoteText<1> text, int number)
{
    ZefMessages::tell(entry.atRecordLine().value_or(ZefMessages::At()), text, decimal(number));
}

} // namespace

ZefCompManager::~ZefCompManager() = default;

ZefBaseComponent* ZefCompManager::createZefComp(ZefBaseDocument* pDocument, ZefEntry& entry)
{
    m_pComponent.reset();

    const int n = entry.getFieldInt(4);
    const int t = entry.getFieldInt(3);
    const ZefCompDispatchRow& row = ZefCompDispatchTable::findRow(n, t);
    const bool bConverted = row.pfnCreate != nullptr;
    m_pComponent = bConverted ? row.pfnCreate(pDocument) : ZefNotConvertedComponent::createObject(pDocument);

    // A class this build does not convert says so; a number without a class of its own is
    // named as becoming a general symbol.
    if (!bConverted || row.bReportNumber) {
        outputRecordMessage(
            entry, bConverted ? ZefMessageId::SymbolNumberWithoutClass : ZefMessageId::ComponentNotConverted, n);
    }
    return m_pComponent.get();
}

bool ZefCompManager::addEntry(ZefEntry& entry)
{
    // A record the component does not take is named with the component once it is imported.
    return m_pComponent && m_pComponent->read(entry);
}

bool ZefCompManager::import(ZefBaseDocument* pDocument, unsigned long ulDatabaseId)
{
    if (!m_pComponent)
        return true;
    bool bResult = true;
    if (m_pComponent->needsDeferredProcessing()) {
        // The document owns a deferred component from here on, and names what of it no step
        // took when the document ends; without a document it is named and deleted here.
        if (pDocument) {
            m_pComponent->markAsImported();
            pDocument->addDeferredImportedObject(m_pComponent.release());
        } else {
            m_pComponent->nameValuesNotTaken(FunctionBaseHandle());
        }
    } else {
        bResult = importPlacedComponent(pDocument, ulDatabaseId);
    }
    m_pComponent.reset();
    return bResult;
}

bool ZefCompManager::importPlacedComponent(ZefBaseDocument* pDocument, unsigned long ulDatabaseId)
{
    DmgDocumentHandle hDocument;
    if (pDocument)
        hDocument = pDocument->getDmgDocumentHandle();
    ZEF_ASSERT(hDocument.isValid(), L"ZefCompManager.cpp", 234);
    MultiPartComponentList::COMPONENT* pDevice =
        pDocument ? ProjectImport::s_multiPartComponentList.findMultiPartComponent(pDocument->getZefDocumentName(),
                                                                                   m_pComponent.get())
                  : nullptr;
    bool bResult = true;
    if (!pDevice || !pDevice->pInstance) {
        bResult = m_pComponent->importComponentWithTXN(hDocument, ulDatabaseId);
        m_pComponent->nameValuesNotTaken(m_pComponent->getPlacedObject());
        return bResult;
    }
    if (!pDevice->imported) {
        // The first part met imports the device; the other parts import nothing.
        pDevice->pInstance->setActualDocument(pDocument);
        bResult = pDevice->pInstance->importComponentWithTXN(hDocument, ulDatabaseId);
        pDevice->imported = true;
        // The list outlives the page: the instance keeps no pointer to it.
        pDevice->pInstance->setActualDocument(nullptr);
    }
    // Each part names what of its own records the device does not convert: the device writes
    // the values of its first part that it took and, of a later part, only what makes the device
    // (its start, its device tag and its connection points).
    if (MultiPartComponentList::isFirstPart(*pDevice, m_pComponent.get()))
        m_pComponent->takeValuesTakenBy(*pDevice->pInstance);
    else
        m_pComponent->takePartOfDevice(*pDevice->pInstance);
    m_pComponent->nameValuesNotTaken(pDevice->pInstance->getPlacedObject());
    return bResult;
}

void ZefCompManager::clearUp() { m_pComponent.reset(); }

bool ZefCompManager::startComponentOnDocument(ZefBaseDocument* pDocument, unsigned long ulDatabaseId, ZefEntry& entry,
                                              const std::function<bool()>& writeDocument, ZefNoteText<0> skipText,
                                              ZefBaseManager*& pReceiver)
{
    if (!pDocument) {
        clearUp();
        pReceiver = nullptr;
        if (!m_bSkipReported) {
            if (const auto at = entry.atRecordLine())
                ZefMessages::tell(*at, skipText);
            m_bSkipReported = true;
        }
        return true;
    }
    const bool bOk = writeDocument() && import(pDocument, ulDatabaseId) && createZefComp(pDocument, entry) != nullptr;
    pReceiver = this;
    addEntry(entry);
    return bOk;
}
