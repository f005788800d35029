#include "document/ZefNotConvertedComponent.h"

#include <climits>

namespace {

constexpr ZefReaderRow s_aRows[] = {
    silent(INT_MIN, INT_MAX,
           "the component of a class that is not converted: the component manager named it with its old symbol number "
           "and line when it was read, as not converted with all its records"),
};

} // namespace

const ZefReaderTable ZefNotConvertedComponent::s_readerTable("ZefNotConvertedComponent", s_aRows,
                                                             &ZefBaseComponent::s_readerTable);

const ZefReaderTable& ZefNotConvertedComponent::readerTable() const { return s_readerTable; }

bool ZefNotConvertedComponent::addEntry(ZefEntry& entry)
{
    ZefBaseComponent::addEntry(entry);
    return true;
}
