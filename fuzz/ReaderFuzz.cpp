// Feeds arbitrary bytes through both passes of the exchange record reader. The first byte
// chooses the reader's settings (alternate row of 24, separator, progress with cancel), the
// rest is the file. The reader must never crash, hang or read outside a record; every record
// it hands on is read through the field accessor, also beyond its last field.
//
// Each process writes its inputs to one file in a folder of its own in the temporary folder,
// which goes when the process ends.

#include "FuzzFolder.h"

#include "frame/BaseParser.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <taskmeter/EProgress.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

class FuzzParser : public BaseParser {
public:
    explicit FuzzParser(const std::string& path) : BaseParser(EFileName(EString::fromUtf8(path))) {}
    unsigned long long sum = 0;

protected:
    bool look(ZefEntry& entry)
    {
        sum += static_cast<unsigned long long>(entry.getRecordNumber());
        for (int i = -1; i <= entry.getFieldCount() + 1; ++i) {
            sum += static_cast<unsigned long long>(entry.getField(i).getLength());
            sum += static_cast<unsigned long long>(entry.getFieldInt(i));
        }
        if (entry.getRecordNumber() == 940 && !entry.getField(0).isEmpty())
            setFieldSeparator(entry.getField(0)[0]);
        if (entry.getRecordNumber() == 4711)
            entry.outputUnhandledMessage();
        return entry.getRecordNumber() != 666;
    }
    bool analyse(ZefEntry& entry) override { return look(entry); }
    bool process(ZefEntry& entry) override { return look(entry); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::makeDir("zef_reader_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const std::string path = (fuzzfolder::dir() / "F.ASC").string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    } else {
        return 0;
    }
    EProgress progress;
    progress.beginPart(100, L"fuzz");
    if (flags & 4)
        progress.setCancelAtPoll(1 + (flags >> 4));
    {
        FuzzParser parser(path);
        if (flags & 1)
            parser.setAlternateRowFlag();
        if (flags & 2)
            parser.setFieldSeparator(L'\t');
        if (flags & 8)
            parser.setProgress(&progress);
        parser.analyseFile();
        if (flags & 1)
            parser.setAlternateRowFlag();
        parser.processFile((flags & 32) ? -1 : 100);
    }
    // Keep the host's records from growing over millions of runs.
    EHostLog::clear();
    AfInterfaceManager::getInstance()->clearRequests();
    ZefErrorManager::getInstance()->clear();
    return 0;
}
