/*
 * Builds drawn components from old records, either from a fixture file or from records given in
 * the test, and imports them into a fresh project database whose JSON the tests then query. The
 * file path runs through the component manager, which starts a new component at each 850 record
 * and imports the one before it. The record path picks the component class from the symbol number
 * and finishes it directly. Components that need deferred processing are handed to the document
 * instead of being imported at once.
 */
#include "DrawnFixture.h"
#include "DocumentSupport.h"

#include "document/ZefBemassung.h"
#include "document/ZefBitmap.h"
#include "document/ZefCompManager.h"
#include "document/ZefConnectionDesignation.h"
#include "document/ZefDrawString.h"
#include "document/ZefHyperlink.h"
#include "document/ZefMountingPlateCaption.h"
#include "document/ZefOldLine.h"
#include "document/ZefSonderText.h"
#include "document/ZefText.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/BaseHandle.h>
#include <services/IV5LanguageTool.h>
#include <objhandles/Q7Store.h>
#include <projmodel/PageHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>

std::unique_ptr<ZefBaseComponent> createDrawnComponent(ZefBaseDocument* document, int n)
{
    // The tests do not overlap: -999 stays a plain text because the next range starts at -1000. A
    // number without a class yields null, which feed and complete both accept.
    if (n == -999 || n == -90 || n == -84)
        return ZefText::createObject(document);
    if (n <= -1000)
        return ZefSonderText::createObject(document);
    if (n >= -200 && n <= -198)
        return ZefConnectionDesignation::createObject(document);
    switch (n) {
    case -76:
        return ZefOldLine::createObject(document);
    case -102:
        return ZefBitmap::createObject(document);
    case -103:
        return ZefHyperlink::createObject(document);
    case -104:
        return ZefMountingPlateCaption::createObject(document);
    case -110:
    case -111:
        return ZefBemassung::createObject(document);
    case -128:
        return ZefDrawString::createObject(document);
    default:
        return nullptr;
    }
}

namespace {
// Imports or keeps one finished component, as the component manager does.
void complete(DrawnProject& project, std::unique_ptr<ZefBaseComponent> component)
{
    if (!component)
        return;
    // A deferred component is marked as imported and release() passes it to the document, so it
    // must not be touched here afterwards.
    if (component->needsDeferredProcessing()) {
        component->markAsImported();
        project.document->addDeferredImportedObject(component.release());
        return;
    }
    component->importComponentWithTXN(project.hDocument, project.db);
}

// Feeds the components of a file through the component manager, as the page import does.
class DrawnReader : public BaseParser {
public:
    DrawnReader(const EFileName& file, DrawnProject& project) : BaseParser(file), m_project(project) {}
    ~DrawnReader() override { m_manager.clearUp(); }

protected:
    bool process(ZefEntry& entry) override
    {
        if (entry.getRecordNumber() == 850) {
            // A new 850 record is the only sign that the previous component is complete, so that
            // one is imported before createZefComp replaces it. The 850 record is then also added
            // to the new component, as it holds its position and number. Records with no current
            // component are skipped.
            if (m_manager.getCurrentComponent())
                m_manager.import(m_project.document.get(), m_project.db);
            m_manager.createZefComp(m_project.document.get(), entry);
        }
        if (m_manager.getCurrentComponent())
            m_manager.addEntry(entry);
        return true;
    }
    void afterProcess() override
    {
        // The last component has no 850 record after it and would otherwise never be imported.
        if (m_manager.getCurrentComponent())
            m_manager.import(m_project.document.get(), m_project.db);
    }

private:
    DrawnProject& m_project;
    ZefCompManager m_manager;
};
}

DrawnProject::DrawnProject(bool bForm, char cPageType)
{
    static int s_count = 0;
    db = EsDatabaseInterface::create(EString::fromUtf8("/tmp/drawn-test-" + std::to_string(++s_count) + ".q7p"));
    hDocument = zefdoc::createTestDocument(db, bForm, cPageType);
    document = std::make_unique<TestDocument>(hDocument, L"TEST", false);
    languageTool = zefdoc::registerTestLanguageTool(L"DrawnFixture");
}

DrawnProject::~DrawnProject()
{
    document.reset();
    languageTool.reset();
    EsDatabaseInterface::remove(db);
}

bool DrawnProject::read(const std::string& fixture)
{
    bool result = false;
    {
        // The inner block ends the reader, and with it the manager's clearUp, before finish runs.
        // finish is called even when reading failed.
        DrawnReader reader(EFileName(EString::fromUtf8(std::string(ZEF_FIXTURE_DIR) + "/drawn/" + fixture)), *this);
        result = reader.processFile(-1);
    }
    finish();
    return result;
}

// Takes the records of one component, starting with its 850 record: a second 850 would replace the
// component built so far, and only the last one is completed. Each record is copied because
// addEntry needs a non-const entry.
void DrawnProject::feed(const std::vector<ZefEntry>& records)
{
    std::unique_ptr<ZefBaseComponent> component;
    for (const ZefEntry& record : records) {
        ZefEntry entry(record);
        if (entry.getRecordNumber() == 850)
            component = createDrawnComponent(document.get(), entry.getFieldInt(4));
        if (component)
            component->addEntry(entry);
    }
    complete(*this, std::move(component));
}

nlohmann::json DrawnProject::json() const { return Q7DatabaseFile::toJson(db); }

std::vector<nlohmann::json> DrawnProject::objects(const std::string& className) const
{
    std::vector<nlohmann::json> result;
    const nlohmann::json doc = json();
    for (const nlohmann::json& object : doc["objects"])
        if (object.value("class", "") == className)
            result.push_back(object);
    return result;
}

double px(const nlohmann::json& point)
{
    // Anything that is not a pair gives a value far off the page, so a comparison fails instead of
    // throwing.
    return point.is_array() && point.size() == 2 ? point[0].get<double>() : -99999.0;
}
double py(const nlohmann::json& point)
{
    return point.is_array() && point.size() == 2 ? point[1].get<double>() : -99999.0;
}
