#pragma once
// Shared set-up of the symbol-file tests: an old symbol file written into a folder of the
// test, imported through the import interface into a library beside it, and the library
// read back from the database file the import saved.

#include "FileBytes.h"
#include "ImportInterface.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/ELocalPath.h>
#include <taskmeter/EProgress.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace symfile {

namespace fs = std::filesystem;

inline std::string fixture(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/symbols/" + name; }

// The objects of a library database file, with look-ups by class and owner.
class Library {
public:
    Library() = default;
    explicit Library(nlohmann::json doc) : m_doc(std::move(doc)) {}

    bool isValid() const { return m_doc.is_object(); }
    const nlohmann::json& doc() const { return m_doc; }
    const nlohmann::json& object() const { return m_doc["objects"][0]; } // the library object

    std::vector<nlohmann::json> ofClass(const std::string& cls, long owner = -1) const
    {
        std::vector<nlohmann::json> out;
        for (const auto& o : m_doc["objects"])
            if (o["class"] == cls && (owner < 0 || o["owner"] == owner))
                out.push_back(o);
        return out;
    }
    std::vector<nlohmann::json> ownedBy(long owner) const
    {
        std::vector<nlohmann::json> out;
        for (const auto& o : m_doc["objects"])
            if (o["owner"] == owner)
                out.push_back(o);
        return out;
    }
    // The symbol of a number (null when there is none).
    nlohmann::json symbol(int number) const
    {
        for (const auto& o : ofClass("DMSymbol"))
            if (o.value("symbolId", -1) == number)
                return o;
        return nlohmann::json();
    }
    nlohmann::json symbolNamed(const std::string& name) const
    {
        for (const auto& o : ofClass("DMSymbol"))
            if (o.value("name", std::string()) == name)
                return o;
        return nlohmann::json();
    }
    // The variant of a symbol by its index (null when there is none).
    nlohmann::json variant(int number, int index) const
    {
        const nlohmann::json s = symbol(number);
        if (s.is_null())
            return s;
        for (const auto& v : ofClass("DMSymbolVariant", s["id"]))
            if (v.value("variantIdx", 0) == index)
                return v;
        return nlohmann::json();
    }
    std::vector<int> variantIndexes(int number) const
    {
        std::vector<int> out;
        const nlohmann::json s = symbol(number);
        if (!s.is_null())
            for (const auto& v : ofClass("DMSymbolVariant", s["id"]))
                out.push_back(v.value("variantIdx", 0));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<nlohmann::json> texts(const nlohmann::json& variant) const
    {
        return ofClass("DMContextPropertyInstance", variant["id"]);
    }
    // The error list as "property/symbol/variant/text" lines.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto& e : ofClass("DMSymbolErrorMessage"))
            out.push_back(std::to_string(e["propertyId"].get<int>()) + "/" + e["symbol"].get<std::string>() + "/" +
                          std::to_string(e["variant"].get<int>()) + "/" + e["text"].get<std::string>());
        return out;
    }

private:
    nlohmann::json m_doc;
};

// Terminal definitions of a variant as "index:direction@x,y".
inline std::vector<std::string> definitions(const nlohmann::json& variant)
{
    std::vector<std::string> out;
    if (!variant.contains("terminalDefinitions"))
        return out;
    for (const auto& d : variant["terminalDefinitions"]) {
        std::ostringstream s;
        s << d["index"].get<int>() << ":" << d["direction"].get<int>() << "@" << d["position"][0].get<double>() << ","
          << d["position"][1].get<double>();
        out.push_back(s.str());
    }
    return out;
}

inline std::string text(const EString& s) { return s.toUtf8(); }

class SymbolFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ESettings::reset();
        std::string error;
        ASSERT_TRUE(ESettings::loadFile(fixture("symbol-import-settings.json"), &error)) << error;
        ZefLanguageMap::reset();
        m_import = createImportInterface();
        ASSERT_NE(m_import, nullptr);
        ZefErrorManager::getInstance()->clear();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(::testing::TempDir()) /
                ("symfile_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        Q7Faults::reset();
        if (m_import)
            m_import->release();
        ZefLanguageMap::reset();
        ESettings::reset();
        fs::remove_all(m_dir);
    }

    // The request for a symbol file of the test folder into the library "LIB" beside it; a
    // library of an earlier import of the test is replaced.
    zefimportsymboldata request(const std::string& fileName) const
    {
        zefimportsymboldata r;
        r.replaceLibrary = true;
        r.offsetFromRequest = true;
        r.connectionTextOffset = EPoint(2.5, 1.25);
        r.symbolFile = EFileName(ELocalPath::toModulePath((m_dir / fileName).string()));
        r.displayFile = r.symbolFile;
        r.targetLibrary = EFileName(ELocalPath::toModulePath((m_dir / "LIB.q7s").string()));
        return r;
    }
    void write(const std::string& fileName, const std::string& content) const
    {
        std::ofstream(m_dir / fileName, std::ios::binary) << content;
    }
    // Writes the file and imports it; the answer of the operation.
    bool importText(const std::string& content, const std::string& fileName = "OLD.ASC")
    {
        write(fileName, content);
        return m_import->importSymbolFile(request(fileName));
    }
    bool importFixture(const std::string& name)
    {
        fs::copy_file(fixture("files/" + name), m_dir / name, fs::copy_options::overwrite_existing);
        return m_import->importSymbolFile(request(name));
    }
    // The library as its database file says.
    Library library() const
    {
        std::ifstream in(m_dir / "LIB.q7s", std::ios::binary);
        if (!in)
            return Library();
        return Library(nlohmann::json::parse(in, nullptr, false));
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
            out.push_back(std::to_string(e.severity) + ": " + e.text.toUtf8());
        return out;
    }

    IV5ZefImport* m_import = nullptr;
    fs::path m_dir;
};

} // namespace symfile

namespace symfile {

// Pieces of old symbol files, CR LF after every record.
inline std::string rec(const std::string& text) { return text + "\r\n"; }
inline std::string header(int version = 4000) { return rec("1000 " + std::to_string(version)); }
inline std::string terminal(int x, int y, int right, int up, int left, int down)
{
    return rec("1111 " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(right) + "," +
               std::to_string(up) + "," + std::to_string(left) + "," + std::to_string(down) + ",0,0,0,0");
}
inline std::string line(int x1, int y1, int x2, int y2)
{
    return rec("1110 1," + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
               std::to_string(y2));
}
inline std::string variant(int number, const std::string& body)
{
    return rec("1105 " + std::to_string(number)) + body + rec("1150");
}
// A symbol: number, name, component flag, further records (a tag 997038 …) and variants.
inline std::string symbol(int number, const std::string& name, int flag, const std::string& body)
{
    return rec("1100 " + std::to_string(number)) + rec("1101 " + name) + rec("1103 " + std::to_string(flag)) + body +
           rec("1151");
}

} // namespace symfile
