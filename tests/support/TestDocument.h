#pragma once
// A document of the old generation over one host document (a page or a form), for tests that make
// and import components without the import of a whole page: the document the components stand
// on. It keeps the placeholder ids it is told are used; its name, and whether it counts as a
// logical page, are the test's.

#include "document/ZefBaseDocument.h"

#include <set>

class TestDocument : public ZefBaseDocument {
public:
    TestDocument(const DmgDocumentHandle& hDocument, const EString& name, bool bLogicalPage)
        : m_hDocument(hDocument), m_name(name), m_bLogicalPage(bLogicalPage)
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
    void addGraphicalBoxes(ZefGraphicalBoxEntry&&) override {}
    void addSpsBoxes(DMFunctionHandle&) override {}

protected:
    void addUsedV5PlaceHolderId(int id) override { m_used.insert(id); }
    bool isV5PlaceHolderIdUsed(int id) override { return m_used.count(id) != 0; }
    bool isLogicalPage() const override { return m_bLogicalPage; }

private:
    DmgDocumentHandle m_hDocument;
    EString m_name;
    bool m_bLogicalPage;
    std::set<int> m_used;
};
