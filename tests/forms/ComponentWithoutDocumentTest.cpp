// A component record of a form or macro file that comes while the file has no document to place
// it on (before the form's header record or the first macro's start, after a macro ended, or in
// a file that holds no document at all): the component is skipped with its records and the skip
// is reported once per file; the document that follows is imported as usual, and a file that
// holds no document answers false with its own message; each record of a skipped component is
// named with its value. Forms and macros behave alike (before, a form file reported every skipped
// component once more).

#include "HostReset.h"
#include "MacroTestSupport.h"

#include <sysio/EFileName.h>

using namespace zefmacro;

namespace {

class ComponentWithoutDocument : public MacroTestBase {
protected:
    // The form operation into the same project database as the macros.
    bool importForm(const fs::path& file)
    {
        zefimportformdata request;
        request.formFile = EFileName(ELocalPath::toModulePath(file.string()));
        request.displayName = ELocalPath::toModulePath(file.string());
        request.databaseId = static_cast<uint32_t>(m_db);
        return m_import->importForm(request);
    }

    // Writes a file of the test's folder (lines joined by CR LF).
    fs::path writeLines(const std::string& name, const std::vector<std::string>& lines) const
    {
        const fs::path file = m_dir / name;
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return file;
    }

    static int countMessagesContaining(const std::string& part)
    {
        int n = 0;
        for (const std::string& m : messages())
            n += m.find(part) != std::string::npos;
        return n;
    }
};

const char* const s_formSkipped = "the component comes before the form's header record 600 and was skipped.";
const char* const s_macroSkipped = "A component outside a macro is skipped.";

TEST_F(ComponentWithoutDocument, IsSkippedAndReportedOncePerFileForFormsAndMacros)
{
    const fs::path fixtures = fs::path(ZEF_FIXTURE_DIR);
    struct Case {
        const char* name;
        bool form;
        fs::path file;
        bool answer;
        const char* skipped;    // the skip message, said once
        const char* noDocument; // the message of a file without a document ("" for none)
        std::size_t documents;  // the forms or macro pages that were made
        std::size_t lines;      // the old lines that were imported (each case has one in a document)
        // Texts of the skipped components, each named with its record (a later one of a kind is
        // summed up with the first, its line named).
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"form: components before the header",
         true,
         writeLines("EARLY.ntk",
                    {"850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0", "850 800,400,0,0,-999,0", "105 0,60,0,0,early",
                     "600 3001", "923 4", "850 400,800,0,0,-76,0", "102 4000,0,1,1,0,0"}),
         true,
         s_formSkipped,
         "",
         1,
         1,
         {"early'"}},
        {"form: a file that holds no form",
         true,
         fixtures / "forms" / "NODOC.NTK",
         false,
         s_formSkipped,
         "NODOC.NTK: the file holds no form or plot frame",
         0,
         0,
         {}},
        {"macro: components before the first macro and after one ended",
         false,
         writeMacro("O.M1", join({oldLine(400, 400, 400, 0),
                                  freeText(400, 600, "early"),
                                  {"600 1"},
                                  oldLine(800, 800, 400, 0),
                                  {"751"},
                                  freeText(400, 400, "after")})),
         true,
         s_macroSkipped,
         "",
         1,
         1,
         {"early'", "1 more like this one in line 11 of O"}},
        {"macro: a file that holds no macro",
         false,
         fixtures / "macros" / "NODOC.M1",
         false,
         s_macroSkipped,
         "the file holds no macro",
         0,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetMessages();
        const char* documentClass = c.form ? "DMForm" : "DMPage";
        const std::size_t documentsBefore = objects(documentClass).size();
        const std::size_t linesBefore = objects("DmgLine").size();
        const std::size_t textsBefore = objects("DmgText").size();
        EXPECT_EQ(c.form ? importForm(c.file) : importMacro(c.file), c.answer);
        EXPECT_EQ(countMessagesContaining(c.skipped), 1) << ::testing::PrintToString(messages());
        if (*c.noDocument) {
            EXPECT_EQ(countMessagesContaining(c.noDocument), 1) << ::testing::PrintToString(messages());
        }
        EXPECT_EQ(objects(documentClass).size() - documentsBefore, c.documents);
        EXPECT_EQ(objects("DmgLine").size() - linesBefore, c.lines);
        EXPECT_EQ(objects("DmgText").size(), textsBefore) << "every text stood outside a document";
        // Before: the records of a component skipped before a macro's start or after its end went
        // without a word (a form named them).
        for (const std::string& text : c.named)
            EXPECT_GE(countMessagesContaining(text), 1) << text << " " << ::testing::PrintToString(messages());
    }
}

} // namespace
