#pragma once
// Test support of the document-model tests: a document on a host page of a fresh project
// database, a drawing container and a placed component on it, hand-built records, and
// look-ups in the database JSON the way a user reads it.
#include "ZefRecord.h"

#include "document/ZefBaseComponent.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefBaseDrawElementContainer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zefdoc {

// A record as the reader delivers it: record number and field texts.
using ::record;

// A page of the given page type, or a form, in the database.
DmgDocumentHandle createTestDocument(DbDatabaseId db, bool bForm, char cPageType);

// The host's language tool, registered for the readers while the answer lives; empty when the
// host cannot create it.
std::shared_ptr<void> registerTestLanguageTool(const wchar_t* source);

// A document with a settable format, scale and raster on one host document.
class TestDocument : public ZefBaseDocument {
public:
    TestDocument() = default;
    explicit TestDocument(const DmgDocumentHandle& hDocument) : m_hDocument(hDocument) {}

    void setScale(double d) { m_dScale = d; }
    void setRaster(RasterSize e) { m_eRaster = e; }

    bool addEntry(ZefEntry&) override { return false; }
    bool isGroupSymbolMacro() const override { return false; }
    double getScaleFactor() const override { return m_dScale; }
    DmgDocumentHandle getDmgDocumentHandle() const override { return m_hDocument; }
    void computeSzPos(const ZefBaseComponent& component, EPoint& result) const override
    {
        computeFgrafSzPos(component, result);
    }
    RasterSize getRasterSize() const override { return m_eRaster; }
    short getDefaultLayer() const override { return 100; }
    const EString& getZefDocumentName() const override { return m_name; }
    bool isSpecialTerminalDiagram() const override { return false; }
    void addGraphicalBoxes(ZefGraphicalBoxEntry&&) override {}
    void addSpsBoxes(DMFunctionHandle&) override {}

    // The page position of an old point, as the subclasses compute it.
    EPoint pagePosition(double x, double y) const
    {
        EPoint result;
        computeFgrafSzPos(EPoint(x, y), result);
        return result;
    }

protected:
    void addUsedV5PlaceHolderId(int) override {}
    bool isV5PlaceHolderIdUsed(int) override { return false; }
    bool isLogicalPage() const override { return false; }

private:
    DmgDocumentHandle m_hDocument;
    double m_dScale = 1.0;
    RasterSize m_eRaster = RASTER_SIZE_2;
    EString m_name = L"PAGE";
};

// A drawing container placed like a drawing string: element points relative to its position.
class TestContainer : public ZefBaseDrawElementContainer {
public:
    explicit TestContainer(ZefBaseDocument* pDocument, short sStandardLayer = 100)
        : ZefBaseDrawElementContainer(pDocument), m_sStandardLayer(sStandardLayer)
    {}

    EString getClassName() const override { return L"TestContainer"; }
    bool addEntry(ZefEntry& entry) override
    {
        if (ZefBaseComponent::addEntry(entry))
            return true;
        return processDrawCommand(entry);
    }
    void computePoint(int x, int y, EPoint& result) const override;
    void computeSize(int iLength, double& dResult) const override;

    using ZefBaseDrawElementContainer::getFirstRectangleAndRemoveItFromDrawElementList;
    using ZefBaseDrawElementContainer::initForZefDrawString;
    using ZefBaseDrawElementContainer::processDrawCommand;
    using ZefBaseDrawElementContainer::setForcedLayer;
    // Creates the host graphics of the elements from index uFirst on in the host document.
    void importFrom(unsigned int uFirst);

protected:
    short getStandardLayer() const override { return m_sStandardLayer; }
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    short m_sStandardLayer;
};

// A component that places one symbol reference (a function when asked) for itself.
class TestPlacedComponent : public ZefBaseComponent {
public:
    TestPlacedComponent(ZefBaseDocument* pDocument, bool bFunction, int iVariant = 0)
        : ZefBaseComponent(pDocument), m_bFunction(bFunction), m_iVariant(iVariant)
    {}
    EString getClassName() const override { return L"TestPlacedComponent"; }
    using ZefBaseComponent::createPlacement;

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    bool m_bFunction;
    int m_iVariant;
};

// A fresh project database with one page and a document on it; the language tool is
// registered while the project lives.
struct TestProject {
    explicit TestProject(char cPageType = 1, bool bForm = false);
    ~TestProject();
    DbDatabaseId db = 0;
    DmgDocumentHandle hDocument;
    std::unique_ptr<TestDocument> document;
    std::shared_ptr<void> languageTool;

    nlohmann::json json() const;
    // The objects of one host class in the database JSON, in id order.
    std::vector<nlohmann::json> objects(const std::string& className) const;
};

// [x, y] of a JSON point.
double px(const nlohmann::json& point);
double py(const nlohmann::json& point);

} // namespace zefdoc
