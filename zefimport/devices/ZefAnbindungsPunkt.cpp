#include "devices/ZefAnbindungsPunkt.h"

#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefTrace.h"

namespace {

constexpr ZefReaderRow s_aRows[] = {
    written(119)
        .allFields()
        .oneValue()
        .naming(ZefNotConverted::What::Value)
        .note("the connection point: a point of type 0 becomes a connection breaker, any other type none; field 5 is "
              "read by no step: other than 0 (as the old program writes it) it is named"),
};

// The field of record 119 that no step reads; the old program writes 0 there.
constexpr int s_iUnreadField = 5;
// That field, named on its own when it holds another value.
constexpr ZefReaderRow s_unreadField =
    notConverted(119).naming(ZefNotConverted::What::Field).note("field 5 of the connection point, read by no step");

} // namespace

const ZefReaderTable ZefAnbindungsPunkt::s_readerTable("ZefAnbindungsPunkt", s_aRows, &ZefBaseComponent::s_readerTable);

const ZefReaderTable& ZefAnbindungsPunkt::readerTable() const { return s_readerTable; }

bool ZefAnbindungsPunkt::addEntry(ZefEntry& entry)
{
    if (ZefBaseComponent::addEntry(entry))
        return true;
    if (entry.getRecordNumber() != 119)
        return false;
    m_connectionPoint.readEntry(entry);
    const EString unread = entry.getField(s_iUnreadField);
    if (!unread.isEmpty() && unread != L"0")
        recordsRead().keep(s_unreadField, 119, ZefRecordPlace::of(entry),
                           ZefErrorManager::text(ZefMessageId::FieldValue,
                                                 EString::number(static_cast<long long>(s_iUnreadField)), unread));
    return true;
}

bool ZefAnbindungsPunkt::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // Only a point of type 0 breaks the connection off.
    take(119);
    if (m_connectionPoint.getKind() != 0)
        return true;
    SymbolReferenceHandle hConnectionBreaker = DMSymbolReference::create(ulDatabaseId, false, 2147483647L);
    ZEF_ASSERT(hConnectionBreaker.isValid(), L"ZefAnbindungsPunkt", 74);
    m_hConnectionBreaker = hConnectionBreaker;
    // The placement gives old symbol -255 the connection breaker of library 0.
    createPlacement(hDocument, hConnectionBreaker, 0);
    return true;
}
