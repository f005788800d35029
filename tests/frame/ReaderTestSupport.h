#pragma once
// Shared helpers of the reader tests: small exchange files written on the fly, a reader that
// records what it is handed, and a clean host state per test.

#include "frame/BaseParser.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <services/HostServices.h>
#include <sysio/EFile.h>

#include "HostReset.h"
#include "ModuleTexts.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace readertest {

// Writes the bytes to a file of that name in a directory of its own, which goes when the test
// ends; answers its path.
inline std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = (folderOfThisTest("zef_reader") / name).string();
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

inline EString wide(const std::string& utf8) { return EString::fromUtf8(utf8); }

struct Seen {
    int leading = 0;
    int record = 0;
    int preceding = 0;
    std::vector<EString> fields;
};

// A reader that records every record it is handed. It answers false for the record number
// stopAt (0 = never) and takes record 940's first field as its separator in the analyse pass,
// as the project reader does.
class RecordingParser : public BaseParser {
public:
    explicit RecordingParser(const std::string& path) : BaseParser(EFileName(wide(path))) {}

    std::vector<Seen> analysed, processed;
    int stopAt = 0;
    int afterAnalyseCalls = 0, afterProcessCalls = 0;
    bool sawToolDuringPass = false;

protected:
    bool analyse(ZefEntry& entry) override
    {
        if (entry.getRecordNumber() == 940 && !entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0)[0]);
        analysed.push_back(see(entry));
        return entry.getRecordNumber() != stopAt;
    }
    bool process(ZefEntry& entry) override
    {
        processed.push_back(see(entry));
        sawToolDuringPass = ZefBaseObject::getLanguageTool() != nullptr;
        return entry.getRecordNumber() != stopAt;
    }
    void afterAnalyse() override { ++afterAnalyseCalls; }
    void afterProcess() override { ++afterProcessCalls; }

private:
    static Seen see(const ZefEntry& entry)
    {
        Seen s;
        s.leading = entry.getLeadingNumber();
        s.record = entry.getRecordNumber();
        s.preceding = entry.getPrecedingRecord();
        s.fields = entry.getFields();
        return s;
    }
};

// The texts of the host messages so far.
inline std::vector<std::wstring> messages()
{
    std::vector<std::wstring> texts;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
        texts.push_back(e.text);
    return texts;
}

// True when one message contains every given piece.
inline bool hasMessageWith(const std::vector<std::wstring>& pieces)
{
    for (const std::wstring& text : messages()) {
        bool all = true;
        for (const std::wstring& piece : pieces)
            all = all && text.find(piece) != std::wstring::npos;
        if (all)
            return true;
    }
    return false;
}

using ::numbered; // a numbered text of the module (ModuleTexts.h)

// What the reader shows for a text about the record on a line of a file (message 1009).
inline std::wstring atLine(const std::wstring& bareFileName, int line, const std::wstring& text)
{
    return numbered(1009, bareFileName, EString::number(static_cast<long long>(line)), text);
}

inline bool hasMessage(const std::wstring& text)
{
    for (const std::wstring& m : messages())
        if (m == text)
            return true;
    return false;
}

inline std::string showMessages()
{
    std::string out;
    for (const std::wstring& text : messages())
        out += "  [" + EString(text).toUtf8() + "]\n";
    return out.empty() ? "  (no messages)\n" : out;
}

// Every test starts from a quiet host: no messages, flags clear, channels not silent, the
// language tool available, no injected faults.
class ReaderTestBase : public ::testing::Test {
protected:
    void SetUp() override { resetHost(); }
    void TearDown() override { resetHost(); }
    static void resetHost()
    {
        ::resetHost();
        EFile::injectReadFailureAfter(-1);
    }
};

} // namespace readertest
