#include "document/ZefNotConvertedComponent.h"

#include "frame/ZefMessageId.h"

#include <climits>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    silent(INT_MIN, INT_MAX,
           "the component of a class that is not converted: the component manager named it with its old symbol number "
           "and line when it was read, as not converted with all its records; a record whose file the reading copies "
           "or whose form it imports all the same is not taken, and named with what was done"),
};

} // namespace

const ZefReaderTable ZefNotConvertedComponent::s_readerTable("ZefNotConvertedComponent", s_aRows,
                                                             &ZefBaseComponent::s_readerTable);

const ZefReaderTable& ZefNotConvertedComponent::readerTable() const { return s_readerTable; }

bool ZefNotConvertedComponent::addEntry(ZefEntry& entry)
{
    // A record that acts all the same (the reading copies the file it names, or imports its
    // form) is not taken: it is named with what was done and that nothing links to it.
    if (refusedText(entry).number != ZefMessageId::RecordNotTakenBy.number)
        return false;
    ZefBaseComponent::addEntry(entry);
    return true;
}
