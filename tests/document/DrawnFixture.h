#pragma once
// Test support of the drawn-content tests: a document on a host page (or form) of a fresh
// project database, a reader that feeds a fixture file's components into it, and look-ups
// in the database JSON the way a user reads it.
#include "ZefRecord.h"

#include "document/ZefBaseComponent.h"
#include "document/ZefBaseDocument.h"
#include "frame/BaseParser.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

// A document of the old generation drawn onto one host document (a page unless asked for a form).
class DrawnTestDocument : public ZefBaseDocument {
public:
    DrawnTestDocument(DbDatabaseId databaseId, const DmgDocumentHandle& hDocument)
        : m_databaseId(databaseId), m_hDocument(hDocument)
    {}

    bool addEntry(ZefEntry&) override { return false; }
    bool isGroupSymbolMacro() const override { return false; }
    DmgDocumentHandle getDmgDocumentHandle() const override { return m_hDocument; }
    void computeSzPos(const ZefBaseComponent& component, EPoint& result) const override
    {
        computeFgrafSzPos(component, result);
    }
    short getDefaultLayer() const override { return 100; }
    const EString& getZefDocumentName() const override { return m_name; }
    bool isSpecialTerminalDiagram() const override { return false; }
    void addGraphicalBoxes(SymbolReferenceHandle&, PageHandle&) override {}
    void addSpsBoxes(DMFunctionHandle&) override {}
    DbDatabaseId getDatabaseId() const { return m_databaseId; }

protected:
    void addUsedV5PlaceHolderId(int id) override { m_used.insert(id); }
    bool isV5PlaceHolderIdUsed(int id) override { return m_used.count(id) != 0; }
    bool isLogicalPage() const override { return false; }

private:
    DbDatabaseId m_databaseId;
    DmgDocumentHandle m_hDocument;
    EString m_name = L"TEST";
    std::set<int> m_used;
};

// A fresh project database with one page (or form) and a document on it.
struct DrawnProject {
    explicit DrawnProject(bool bForm = false, char cPageType = 1);
    ~DrawnProject();
    DbDatabaseId db = 0;
    DmgDocumentHandle hDocument;
    std::unique_ptr<DrawnTestDocument> document;
    // The language tool that converts the texts of hand-built records.
    std::shared_ptr<void> languageTool;

    // Reads a fixture file of tests/fixtures/drawn into the document (components are made,
    // fed their records and imported one by one, dimensions kept for the end), then
    // finishes the document. Answers the reader's result.
    bool read(const std::string& fixture);
    // Feeds one component made of hand-built records ("850 x,y,...", then its records)
    // and imports it.
    void feed(const std::vector<ZefEntry>& records);
    void finish() { document->finish(); }

    // The objects of the database JSON of one host class, in id order.
    std::vector<nlohmann::json> objects(const std::string& className) const;
    nlohmann::json json() const;
};

// A component of a drawn class for an old symbol number (null for any other number).
std::unique_ptr<ZefBaseComponent> createDrawnComponent(ZefBaseDocument* document, int symbolNumber);

// [x, y] of a JSON point field.
double px(const nlohmann::json& point);
double py(const nlohmann::json& point);
