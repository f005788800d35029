#pragma once
// The articles that one catalogue import created, with the values it wrote into each that an
// update does not write: when a later definition of the same import meets such an article, only a
// value that differs from what the import wrote there is one the catalogue loses.

#include <corekit/EString.h>

#include <map>
#include <utility>

class ZefArticlesWritten {
public:
    // The import created the article PART_NUMBER and wrote VALUE as its value of the row ROW.
    void note(const EString& partNumber, std::size_t row, const EString& value);
    // The import created the article (its values noted).
    void noteCreated(const EString& partNumber);
    // Whether this import created the article.
    bool created(const EString& partNumber) const;
    // The value the import wrote into the article at the row ("" when none).
    EString valueOf(const EString& partNumber, std::size_t row) const;

private:
    std::map<EString, std::map<std::size_t, EString>> m_written;
};
