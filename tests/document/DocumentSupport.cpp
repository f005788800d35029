/*
 * Sets up a project database with one page or form, lets test components import into it, and reads
 * the result back as JSON. A project creates the database first, then the host document in it, the
 * document model on top and finally the language tool; its destructor goes the other way round
 * where the order matters. The drawing container turns old units into millimetres for its
 * elements, and the placed component creates a reference and leaves the rest to createPlacement.
 */
#include "DocumentSupport.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/IV5LanguageTool.h>

namespace zefdoc {

void TestContainer::computePoint(int x, int y, EPoint& result) const
{
    // The element point is converted relative to the origin first and the container's page
    // position is added afterwards, so the page offset enters once.
    m_pDocument->computeRelativePoint(x, y, result);
    EPoint position;
    m_pDocument->computeSzPos(*this, position);
    result += position;
}

void TestContainer::computeSize(int iLength, double& dResult) const
{
    // An old unit is 0.025 mm, so 80 units are 2 mm. A scale of 0 counts as not set; multiplying
    // by it would shrink every length to nothing.
    dResult = iLength * 0.025;
    const double dScale = m_pDocument->getScaleFactor();
    if (dScale != 0.0)
        dResult *= dScale;
}

void TestContainer::importFrom(unsigned int uFirst)
{
    DmgGroupHandle hGroup(m_pDocument->getDmgDocumentHandle());
    DmgInstanceHandle hBase;
    importDrawElements(hGroup.getDatabaseId(), hGroup, hBase, uFirst);
}

bool TestContainer::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DmgGroupHandle hGroup(hDocument);
    DmgInstanceHandle hBase;
    return importDrawElements(ulDatabaseId, hGroup, hBase, 0);
}

bool TestPlacedComponent::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    SymbolReferenceHandle hReference;
    if (m_bFunction) {
        hReference = DMFunction::create(ulDatabaseId, false, 2147483647L);
    } else {
        hReference = DMSymbolReference::create(ulDatabaseId, false, 2147483647L);
    }
    return createPlacement(hDocument, hReference, m_iVariant);
}

TestProject::TestProject(char cPageType, bool bForm)
{
    // The counter gives each project of a test run its own file, so several can be open at once.
    static int s_iCount = 0;
    db = EsDatabaseInterface::create(EString::fromUtf8("/tmp/document-test-" + std::to_string(++s_iCount) + ".q7p"));
    hDocument = createTestDocument(db, bForm, cPageType);
    document.reset(new TestDocument(hDocument));
    languageTool = registerTestLanguageTool(L"DocumentSupport");
}

TestProject::~TestProject()
{
    // Members are destroyed after this body, so without the resets the document and the tool would
    // outlive the removed database.
    document.reset();
    languageTool.reset();
    EsDatabaseInterface::remove(db);
}

nlohmann::json TestProject::json() const { return Q7DatabaseFile::toJson(db); }

std::vector<nlohmann::json> TestProject::objects(const std::string& className) const
{
    std::vector<nlohmann::json> result;
    const nlohmann::json doc = json();
    if (!doc.contains("objects"))
        return result;
    for (const nlohmann::json& object : doc["objects"]) {
        if (object.value("class", std::string()) == className)
            result.push_back(object);
    }
    return result;
}

double px(const nlohmann::json& point) { return point.at(0).get<double>(); }
double py(const nlohmann::json& point) { return point.at(1).get<double>(); }

} // namespace zefdoc

DmgDocumentHandle zefdoc::createTestDocument(DbDatabaseId db, bool bForm, char cPageType)
{
    // A form has no page type, so cPageType is ignored for it.
    if (bForm)
        return DmgDocumentHandle(BaseHandle::create(db, "DMForm").getDbObjectId(), 0);
    PageHandle hPage = DMPage::create(db, false, 2147483647L);
    hPage.setPageType(cPageType);
    return hPage;
}

std::shared_ptr<void> zefdoc::registerTestLanguageTool(const wchar_t* source)
{
    IAfInterface* pCreated = AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool", source, 1);
    IV5LanguageTool* pTool = dynamic_cast<IV5LanguageTool*>(pCreated);
    if (!pTool) {
        // An instance of the wrong type is still owned here and has to be released before giving
        // up.
        if (pCreated)
            pCreated->release();
        return nullptr;
    }
    ZefBaseObject::registerLanguageTool(pTool);
    // The deleter unregisters before it releases, so the readers never hold a released tool.
    return std::shared_ptr<void>(pTool, [](void* p) {
        IV5LanguageTool* pT = static_cast<IV5LanguageTool*>(p);
        ZefBaseObject::unregisterLanguageTool(pT);
        pT->release();
    });
}
