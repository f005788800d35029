/*
 * Builds the sentences about unconverted record contents in two layers: the value first fills the
 * phrase that its What stands for, and that phrase then becomes one value of the outer sentence,
 * after the record number.
 */
#include "frame/ZefNotConverted.h"

#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

namespace {

EString decimal(int i) { return EString::number(static_cast<long long>(i)); }

EString whatText(ZefNotConverted::What what, const EString& text)
{
    return ZefErrorManager::text(ZefNotConverted::textOf(what), text);
}

} // namespace

namespace ZefNotConverted {

EString inProject(int iRecord, What what, const EString& text, const EString& place)
{
    return ZefErrorManager::text(ZefMessageId::NotConvertedInProject, decimal(iRecord), whatText(what, text), place);
}

EString inSymbolLibrary(int iRecord, What what, const EString& text)
{
    return ZefErrorManager::text(ZefMessageId::NotConvertedInSymbolLibrary, decimal(iRecord), whatText(what, text));
}

EString componentAt(const EString& place)
{
    return ZefErrorManager::text(ZefMessageId::NotConvertedComponentAt, place);
}

EString fieldsAsRead(const ZefEntry& entry)
{
    EString text;
    // The first field alone goes without a comma, so the fields A, empty and B give "A,,B"; an
    // entry without fields gives an empty text.
    for (int i = 0; i < entry.getFieldCount(); ++i)
        text += (i == 0 ? EString() : EString(L",")) + entry.getField(i);
    return text;
}

} // namespace ZefNotConverted
