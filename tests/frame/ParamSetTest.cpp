// Parameter sets ("*.LG*"): reading a set, the kind of document its extension stands for, and
// the exchange of placeholder properties on a page and on a form through the host's
// placeholder mapping.

#include "FileBytes.h"
#include "ParamTestSupport.h"

#include "frame/ZefV5GetParameterSet.h"

#include <projmodel/PageHandle.h>
#include <projmodel/PlaceHolderTextHandle.h>

using namespace paramtest;

namespace {

const EPropDescr kShared(20011, 0); // the host property both 403 and 404 map to
const EPropDescr kOther(20012, 0);  // a property the set does not know
const DMRelationDescr kRelation403(20201, 0);
const DMRelationDescr kRelation404(20202, 1);

std::string fixture(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/params/" + name; }

class ParamSetTest : public ParamTestBase {
protected:
    void SetUp() override
    {
        ParamTestBase::SetUp();
        // Kind 30 (".LGU_"): 403 and 404 both become the shared property, with their own
        // relation, group and placeholder type.
        XEsPlaceHolderManager::getInstance()->addRow(30, 403, {kRelation403, kShared, 1, 3});
        XEsPlaceHolderManager::getInstance()->addRow(30, 404, {kRelation404, kShared, 2, 4});
    }

    PlaceHolderTextHandle placeholder(DbDatabaseId db, std::uint32_t owner, const EPropDescr& property)
    {
        PlaceHolderTextHandle text(Q7Store::instance().createObject(db, "DMPlaceHolderText", owner));
        text.setPropDescr(property);
        text.setGroupType(9);
        text.setPlaceHolderType(9);
        return text;
    }

    // relation id.index / property id.index / group / placeholder type
    static std::string state(const PlaceHolderTextHandle& text)
    {
        const DMRelationDescr r = text.getRelationDescr();
        const EPropDescr p = text.getPropDescr();
        return std::to_string(r.getId()) + "." + std::to_string(r.getIndex()) + "/" + p.toKey() + "/" +
               std::to_string(text.getGroupType()) + "/" + std::to_string(text.getPlaceHolderType());
    }
};

TEST_F(ParamSetTest, ReadingASet)
{
    ZefV5GetParameterSet set(wide(fixture("SET.LGU_")));
    ASSERT_TRUE(set.readData(0));
    EXPECT_EQ(set.getDocumentKind(), 30);
    EXPECT_EQ(set.getIntegerValues(), (std::map<int, int>{{403, 404}, {404, 403}, {405, 77}}));
    // Numbers from 1000 up are texts only.
    EXPECT_EQ(std::wstring(set.getValues().at(1013)), L"ABC");
    EXPECT_EQ(set.getRealV5PropertyId(405), 77);
    EXPECT_EQ(set.getRealV5PropertyId(999), -1);
    // Two numbers whose properties map to the same host property: the higher one wins.
    EXPECT_EQ(set.getNewOldValueMap(), (std::map<EPropDescr, int>{{kShared, 404}}));
}

TEST_F(ParamSetTest, KindFromTheExtensionOrTheCaller)
{
    const std::string dir = makeDir();
    std::ifstream in(fixture("SET.LGU_"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Row {
        const char* name;
        std::uint8_t given;
        int kind;
        size_t mapped;
    } rows[] = {{"A.LGO_", 0, 22, 0}, {"B.lgu_", 0, 30, 1}, {"C.LGP_", 0, 0, 0}, {"D.LGU_", 5, 5, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ZefV5GetParameterSet set(wide(writeFile(dir, r.name, bytes)));
        ASSERT_TRUE(set.readData(r.given));
        EXPECT_EQ(set.getDocumentKind(), r.kind);
        EXPECT_EQ(set.getNewOldValueMap().size(), r.mapped);
    }
}

// The report-page types that read a parameter set, and the file each reads for a base name.
TEST_F(ParamSetTest, FileOfTheSetOfAReportPageType)
{
    struct Row {
        unsigned char pageType;
        bool readsSet;
        const wchar_t* file;
    } rows[] = {{13, true, L"K5.LGP_"}, {22, true, L"K5.LGO_"}, {30, true, L"K5.LGU_"},
                {14, false, L"K5"},     {4, false, L"K5"},      {0, false, L"K5"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.pageType));
        EXPECT_EQ(ZefV5GetParameterSet::isParameterSetPageType(r.pageType), r.readsSet);
        EXPECT_EQ(std::wstring(ZefV5GetParameterSet::setFileNameOf(L"k5", r.pageType)), r.file);
    }
}

TEST_F(ParamSetTest, AMissingSetIsReportedAndMapsNothing)
{
    ZefV5GetParameterSet set(wide(makeDir() + "/MISSING.LGU_"));
    EXPECT_FALSE(set.readData(0));
    EXPECT_TRUE(set.getNewOldValueMap().empty());
    EXPECT_FALSE(messages().empty());
}

// A set that is there but holds no parameter record (emptied, random bytes, a text) is an error
// naming the file, and maps nothing; a missing one is only mentioned (above).
TEST_F(ParamSetTest, ASetThatHoldsNoParameterIsAnErrorNamingIt)
{
    const std::string dir = makeDir();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"EMPTY.LGO_", ""},
        {"RANDOM.LGO_", randomBytes(20000, 5)},
        {"defaultMap.lga", "# Notes on the old plant\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetHost();
        const EString path = wide(writeFile(dir, c.name, c.bytes));
        ZefV5GetParameterSet set(path);
        EXPECT_FALSE(set.readData(0));
        EXPECT_TRUE(set.getNewOldValueMap().empty());
        EXPECT_TRUE(ZefErrorManager::getInstance()->hasErrors());
        EXPECT_TRUE(hasMessage(numbered(1034, path)));
    }
}

TEST_F(ParamSetTest, ExchangeOnAPageAndAForm)
{
    const DbDatabaseId db = newProject();
    const std::uint32_t pageId = Q7Store::instance().createObject(db, "DMPage").getObjectId();
    const std::uint32_t groupId = Q7Store::instance().createObject(db, "DmgGroup", pageId).getObjectId();
    const std::uint32_t formId = Q7Store::instance().createObject(db, "DMForm").getObjectId();
    const std::uint32_t otherPageId = Q7Store::instance().createObject(db, "DMPage").getObjectId();

    PlaceHolderTextHandle onPage = placeholder(db, pageId, kShared);
    PlaceHolderTextHandle inGroup = placeholder(db, groupId, kShared);
    PlaceHolderTextHandle unknown = placeholder(db, pageId, kOther);
    PlaceHolderTextHandle onForm = placeholder(db, formId, kShared);
    PlaceHolderTextHandle elsewhere = placeholder(db, otherPageId, kShared);

    ZefV5GetParameterSet set(wide(fixture("SET.LGU_")));
    ASSERT_TRUE(set.readData(0));
    PageHandle page(DbObjectId(db, pageId));
    set.exchangePagePlaceHolderIds(page);

    // Property 20011 stands for number 404, whose value 403 is asked for.
    const std::string exchanged = "20201.0/20011.0/1/3";
    const std::string untouched = "0.0/20011.0/9/9";
    EXPECT_EQ(state(onPage), exchanged);
    EXPECT_EQ(state(inGroup), exchanged);
    EXPECT_EQ(state(unknown), "0.0/20012.0/9/9");
    EXPECT_EQ(state(onForm), untouched);
    EXPECT_EQ(state(elsewhere), untouched);

    FormHandle form(DbObjectId(db, formId));
    set.exchangeFormPlaceHolderIds(form);
    EXPECT_EQ(state(onForm), exchanged);
    EXPECT_EQ(state(elsewhere), untouched);
}

TEST_F(ParamSetTest, AnUnmappedValueLeavesTheTextAlone)
{
    // 404 still names the shared property, but the host cannot map its value 403 for kind 30.
    XEsPlaceHolderManager::getInstance()->clear();
    XEsPlaceHolderManager::getInstance()->addRow(30, 404, {kRelation404, kShared, 2, 4});
    const DbDatabaseId db = newProject();
    const std::uint32_t pageId = Q7Store::instance().createObject(db, "DMPage").getObjectId();
    PlaceHolderTextHandle text = placeholder(db, pageId, kShared);
    ZefV5GetParameterSet set(wide(fixture("SET.LGU_")));
    ASSERT_TRUE(set.readData(0));
    PageHandle page(DbObjectId(db, pageId));
    set.exchangePagePlaceHolderIds(page);
    EXPECT_EQ(state(text), "0.0/20011.0/9/9");
}

TEST_F(ParamSetTest, PlaceholderMappingFromAFile)
{
    const std::string dir = makeDir();
    const std::string good = writeFile(
        dir, "good.json",
        R"({"rows": [{"kind": 22, "oldId": 403, "relation": [20201, 0], "property": [20011, 2], "groupType": 3}]})");
    const std::string bad = writeFile(dir, "bad.json", R"({"rows": [{"kind": 22}]})");
    XEsPlaceHolderManager* manager = XEsPlaceHolderManager::getInstance();
    std::string error;
    ASSERT_TRUE(manager->loadTable(good, &error)) << error;
    DMRelationDescr relation;
    EPropDescr property(1, 1);
    int group = 0, type = 7;
    EXPECT_TRUE(manager->getFromV5(22, 403, relation, property, group, type));
    EXPECT_EQ(property, EPropDescr(20011, 2));
    EXPECT_EQ(group, 3);
    EXPECT_EQ(type, 0);
    property = EPropDescr(1, 1);
    EXPECT_FALSE(manager->getFromV5(30, 403, relation, property, group, type));
    EXPECT_EQ(property, EPropDescr(1, 1));
    EXPECT_FALSE(manager->loadTable(bad, &error));
    EXPECT_NE(error.find("row 1"), std::string::npos) << error;
    EXPECT_EQ(manager->getRowCount(), 1u); // the good table stays
}

} // namespace
