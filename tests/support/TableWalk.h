// What the walks over the reader tables share: an old project of marked records imported through
// the import interface (the fixture that holds it), the marked records themselves, and the check
// of one marked value against its row (written into the new database or named; a written row
// taken by some case).
#pragma once

#include "DemoFiles.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include "frame/ZefReaderTable.h"

#include <corekit/EHostLog.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tablewalk {

// What a walk expects of a marked value of a written row.
enum class Expect {
    Either,   // the mark is in the new database, or the value is named
    Taken,    // the value shows transformed (a number made a position, size, flag, structure or time): not named
    Named,    // the reader's class does not write the value: it is named
    Unmapped, // written into the property the company's mapping names for it, and the default mapping names none:
              // the mapping's summary of values not converted names it
};

// The mark of a record's value: a text no other part of a walk holds.
inline std::string markOf(int record)
{
    return "Wk" + std::to_string(record < 0 ? -record : record) + (record < 0 ? "n" : "") + "q";
}

// The line of a marked record: the fields a walk gives it (null: none), where "" is the mark and
// "{}" in a field stands for it ("P{}": the mark behind a location mark); without fields, the mark
// in the field the row names, and in every field when it names them all.
inline std::string recordText(int record, const ZefReaderRow& row, const std::vector<std::string>* given,
                              const std::string& mark)
{
    std::vector<std::string> fields;
    if (given) {
        for (std::string field : *given) {
            if (field.empty())
                field = "{}";
            const std::size_t at = field.find("{}");
            if (at != std::string::npos)
                field.replace(at, 2, mark);
            fields.push_back(field);
        }
    } else {
        const int count = row.iField == ZefReaderRow::kAllFields ? 1 : row.iField + 1;
        for (int i = 0; i < count; ++i)
            fields.push_back(i == row.iField || row.iField == ZefReaderRow::kAllFields ? mark : "0");
    }
    std::string text = std::to_string(record) + " ";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "," : "") + fields[i];
    return text + "\r\n";
}

// Whether the walk gives the row a marked value: a written or not-converted row.
inline bool holdsAValue(const ZefReaderRow& row)
{
    return row.use != ZefRecordUse::Silent && row.use != ZefRecordUse::NotTaken;
}

// Writes to FAULTS what is wrong with one marked value (DESCRIBED names it): a not-converted
// value not named; a value of a written row neither written nor named, named though written,
// not named though its class does not write it. Answers whether the case took (wrote, without
// naming) the value of its written row; false for any other row.
inline bool checkMarkedValue(const ZefReaderRow& row, Expect expect, bool written, bool named,
                             const std::string& described, std::ostream& faults)
{
    if (row.use == ZefRecordUse::NotConverted && !named)
        faults << described << ": not converted, and not named\n";
    if (row.use != ZefRecordUse::Written)
        return false;
    if (expect == Expect::Either && !written && !named)
        faults << described << ": neither in the new database nor named\n";
    if (expect == Expect::Taken && named)
        faults << described << ": named, though its row says it is written\n";
    if (expect == Expect::Named && !named)
        faults << described << ": its class does not write it, and it is not named\n";
    return !named && (written || expect == Expect::Taken);
}

// What an import of a walk left: its answer, the new database as text and the reader's messages.
struct Imported {
    bool imported = false;
    std::string database;
    std::vector<std::string> messages;
};

// A walk's test: the import interface, created for each test and released after it.
class TableWalkTest : public ImportInterfaceTest<> {
protected:
    // Imports the old project ZEF as old/P.ZEF of a folder of this test named FOLDER, beside
    // copies of the demo's FILES, into new.q7p there. With WALK_DEBUG set, prints TITLE, the
    // answer, the old project and the messages.
    Imported importWalk(const std::string& folder, const std::string& zef, std::initializer_list<const char*> files,
                        const std::string& title)
    {
        namespace fs = std::filesystem;
        const fs::path dir = folderOfThisTest(folder);
        fs::create_directories(dir / "old");
        for (const char* file : files)
            fs::copy_file(demoDir() / file, dir / "old" / file, fs::copy_options::overwrite_existing);
        std::ofstream(dir / "old" / "P.ZEF", std::ios::binary) << zef;
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        EHostLog::clear();
        Imported result;
        result.imported = m_import->importProject(request);
        // A message the module summed up with others of its kind reaches the host in its trace.
        for (const EHostLogEntry& entry : EHostLog::entries())
            if (entry.kind == EHostLogEntry::Kind::Message ||
                (entry.kind == EHostLogEntry::Kind::Debug && entry.source == EString(L"ZefMessageTally")))
                result.messages.push_back(entry.text.toUtf8());
        if (std::getenv("WALK_DEBUG")) {
            std::fprintf(stderr, "== %s: %d\n%s\n", title.c_str(), result.imported, zef.c_str());
            for (const std::string& message : result.messages)
                std::fprintf(stderr, "  %s\n", message.c_str());
        }
        result.database = Q7DatabaseFile::toText(EsDatabaseInterface::getId(request.targetFile));
        return result;
    }
};

} // namespace tablewalk
