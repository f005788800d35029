#pragma once
// Test support of the drawn-content tests: a document on a host page (or form) of a fresh
// project database, a reader that feeds a fixture file's components into it, and look-ups
// in the database JSON the way a user reads it.
#include "TestDocument.h"
#include "ZefRecord.h"

#include "document/ZefBaseComponent.h"
#include "frame/BaseParser.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// A fresh project database with one page (or form) and a document on it.
struct DrawnProject {
    explicit DrawnProject(bool bForm = false, char cPageType = 1);
    ~DrawnProject();
    DbDatabaseId db = 0;
    DmgDocumentHandle hDocument;
    std::unique_ptr<TestDocument> document;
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
