#pragma once
// The host's mapping of old placeholder properties: for a document kind and an old
// placeholder id it gives the host relation, property, group type and placeholder type of a
// placeholder text. The table is data: loaded on first use from
// <configuration directory>/fillinlogic/PlaceholderMapping.json; tests and users may load
// another file or add rows. Only an exact (kind, old id) match answers.

#include <attrlib/DMRelationDescr.h>
#include <attrlib/EPropDescr.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct XEsPlaceHolderMapping {
    DMRelationDescr relation;
    EPropDescr property;
    int groupType = 1;
    int placeHolderType = 0;
};

class XEsPlaceHolderManager {
public:
    static XEsPlaceHolderManager* getInstance();

    // True with the four outputs filled when the table has a row for (kind, old id); false
    // with the outputs untouched otherwise.
    bool getFromV5(std::uint8_t documentKind, unsigned oldId, DMRelationDescr& relation, EPropDescr& property,
                   int& groupType, int& placeHolderType);

    // ---- administration (host start-up, tests)
    // Replaces the table by the rows of a JSON file; false with a reason when it cannot be
    // read (the table is then left as it was). File shape:
    //   {"rows": [{"kind": 22, "oldId": 403, "relation": [20201, 0], "property": [20011, 0],
    //              "groupType": 1, "placeHolderType": 0}, ...]}
    bool loadTable(const std::string& path, std::string* error = nullptr);
    void addRow(std::uint8_t documentKind, unsigned oldId, const XEsPlaceHolderMapping& mapping);
    void clear();
    // Back to the default file of the configuration directory.
    void reset();
    size_t getRowCount();
    // Number of getFromV5 questions asked so far (answered or not).
    long getQuestionCount() const { return m_questions; }

private:
    XEsPlaceHolderManager() = default;
    void ensureLoaded();

    bool m_loaded = false;
    long m_questions = 0;
    std::map<std::pair<int, unsigned>, XEsPlaceHolderMapping> m_rows;
};
