// Record 28 after a text of its own (a free text, the definition text of a terminal strip or a
// plug) is read as the position of a property text, of which only the size counts: a size
// given makes the text take its height from the layer, and the size -128 hides it; a record
// without a size (an empty or missing fifth value) leaves the text as its own record made it.

#include "../project/PageTestSupport.h"

#include "devices/ZefKlemmenleiste.h"
#include "devices/ZefSteckerLeiste.h"
#include "document/ZefText.h"

#include <memory>

using zefpage::PageTestBase;

namespace {

class DeviceTextSizeRecord : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        importProjectHeader({});
    }

    ZefPage& page() { return importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}}); }

    void feed(ZefBaseComponent& component, const std::vector<std::pair<int, std::vector<std::wstring>>>& records)
    {
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(component.addEntry(e)) << r.first;
        }
    }
};

enum class Kind { FreeText, StripText, PlugText };

TEST_F(DeviceTextSizeRecord, OnlyASizeGivenCounts)
{
    struct Case {
        const char* name;
        Kind kind;
        int ownSize;                        // size of the text's own record (negative hides)
        std::vector<std::wstring> position; // the fields of record 28
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"free text, size -128", Kind::FreeText, 3, {L"0", L"0", L"", L"", L"-128"}, true},
        {"free text, a size", Kind::FreeText, 3, {L"0", L"0", L"", L"", L"5"}, false},
        {"free text, a size shows a text its record hid", Kind::FreeText, -3, {L"0", L"0", L"", L"", L"5"}, false},
        {"free text, an empty size", Kind::FreeText, 3, {L"0", L"0", L"", L"", L""}, false},
        {"free text, an empty size keeps it hidden", Kind::FreeText, -3, {L"0", L"0", L"", L"", L""}, true},
        {"free text, no size", Kind::FreeText, 3, {L"10", L"10", L"1", L""}, false},
        {"strip text, size -128", Kind::StripText, 3, {L"0", L"0", L"", L"", L"-128"}, true},
        {"strip text, a size", Kind::StripText, -3, {L"0", L"0", L"", L"", L"5"}, false},
        {"strip text, an empty size keeps it hidden", Kind::StripText, -3, {L"0", L"0", L"", L"", L""}, true},
        {"plug text, size -128", Kind::PlugText, 3, {L"0", L"0", L"", L"", L"-128"}, true},
        {"plug text, an empty size", Kind::PlugText, 3, {L"0", L"0", L"", L"", L""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& p = page();
        const std::wstring size = std::to_wstring(c.ownSize);
        if (c.kind == Kind::FreeText) {
            std::unique_ptr<ZefText> text(ZefText::createObject(&p));
            feed(*text, {{850, {L"400", L"400", L"0", L"0", L"-999", L"0"}},
                         {105, {L"0", size, L"0", L"1", L"Motor"}},
                         {28, c.position}});
            const std::size_t before = objects("DmgText").size();
            EXPECT_TRUE(text->importComponentWithTXN(p.getDmgDocumentHandle(), m_db));
            const auto texts = objects("DmgText");
            ASSERT_EQ(texts.size(), before + 1);
            const nlohmann::json& t = texts.back();
            EXPECT_EQ(t.value("visible", true), !c.hidden) << t.dump();
            continue;
        }
        const bool bStrip = c.kind == Kind::StripText;
        std::unique_ptr<ZefBaseComponent> strip;
        if (bStrip)
            strip.reset(new ZefKlemmenleiste(&p));
        else
            strip.reset(new ZefSteckerLeiste(&p));
        feed(*strip, {{850, {L"2000", L"2000", L"0", L"0", bStrip ? L"-91" : L"-92", L"0"}},
                      {853, {L"-X1"}},
                      {bStrip ? 107 : 108, {L"0", size, L"0", L"0", L"-X1=Strip"}},
                      {28, c.position}});
        EXPECT_TRUE(strip->importComponentWithTXN(p.getDmgDocumentHandle(), m_db));
        const auto functions = objects("DMFunction");
        ASSERT_FALSE(functions.empty());
        const auto texts = objectsOwnedBy("DMContextPropertyInstance", functions.back()["id"]);
        ASSERT_EQ(texts.size(), 3u);
        for (const auto& t : texts)
            EXPECT_EQ(t.value("invisible", false), c.hidden) << t.dump();
    }
}

} // namespace
