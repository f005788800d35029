// Where a component of a form stood, as the messages about what of it was not converted name it:
// the old file and line of its record 850, and for the page the form's name, since a form is no
// page with a name of its own.

#include "FormTestSupport.h"

namespace {

class FormComponentPlace : public FormTest {
protected:
    // The texts of the host log's messages that name a record.
    static std::vector<std::wstring> recordMessages()
    {
        std::vector<std::wstring> texts;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
            if (e.text.find(L"Record ") != std::wstring::npos)
                texts.push_back(e.text);
        return texts;
    }
};

TEST_F(FormComponentPlace, NamesTheFormForItsPage)
{
    EHostLog::clear();
    // Lines 1 to 4 are the form's header; the line is a component of lines 5 and 6, with an
    // article of line 7 that a line does not write.
    const EString file = writeFile("KLEMME.NTK", {"600 3001", "601 20240315120000", "608 Terminal diagram", "923 4",
                                                  "850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0", "16 ART-1"});
    ASSERT_TRUE(importForm(file));
    EXPECT_EQ(recordMessages(), std::vector<std::wstring>({L"KLEMME line 7: Record 16 holds the article 'ART-1' of the "
                                                           L"component at KLEMME line 5, page KLEMME; the new project "
                                                           L"has no place for it, so it is not converted."}));
}

} // namespace
