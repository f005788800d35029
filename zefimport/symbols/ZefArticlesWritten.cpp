/*
 * Remembers what one import created: the part number as a key marks the article as created, and
 * the noted values lie below it by row.
 */
#include "symbols/ZefArticlesWritten.h"

void ZefArticlesWritten::note(const EString& partNumber, std::size_t row, const EString& value)
{
    m_written[partNumber][row] = value;
}

// Inserts an empty row map for a new article and leaves values already noted untouched.
void ZefArticlesWritten::noteCreated(const EString& partNumber) { m_written[partNumber]; }

bool ZefArticlesWritten::created(const EString& partNumber) const
{
    return m_written.find(partNumber) != m_written.end();
}

EString ZefArticlesWritten::valueOf(const EString& partNumber, std::size_t row) const
{
    // The search uses find because operator[] would insert the article and make created() answer
    // true.
    const auto article = m_written.find(partNumber);
    if (article == m_written.end())
        return EString();
    const auto value = article->second.find(row);
    return value == article->second.end() ? EString() : value->second;
}
