/*
 * Resolves a record number to its row by linear search along the base chain, then by the nearest
 * catch-all row.
 */
#include "frame/ZefReaderTable.h"

const ZefReaderRow* ZefReaderTable::find(int iRecord) const
{
    // Where ranges in one table overlap, the earlier row wins.
    for (const ZefReaderTable* table = this; table; table = table->m_pBase)
        for (const ZefReaderRow& row : *table)
            if (row.holds(iRecord))
                return &row;
    // Reached only after the whole chain, so a base's matching row beats this table's own
    // catch-all.
    return otherwise();
}

const ZefReaderRow* ZefReaderTable::otherwise() const
{
    for (const ZefReaderTable* table = this; table; table = table->m_pBase)
        if (table->m_pOtherwise)
            return table->m_pOtherwise;
    return nullptr;
}
