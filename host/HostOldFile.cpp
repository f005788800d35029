#include "HostOldFile.h"

#include "HostPaths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// How many lines are read to tell a file's kind: the records that tell it stand at its head.
const int kLinesRead = 200;

struct KindText {
    HostOldFile::Kind kind;
    const char* what;  // what the file is
    const char* verbs; // the verbs that take it
};
const KindText kKinds[] = {
    {HostOldFile::Kind::Project, "the exchange file of an old project", "import-project"},
    {HostOldFile::Kind::Macro, "an old macro file", "import-macro"},
    {HostOldFile::Kind::SymbolFile, "an old symbol file", "import-symbol-file"},
    {HostOldFile::Kind::Form, "an old form or plot frame", "import-form and import-form-with-frame"},
    {HostOldFile::Kind::ContactorDefinitions, "an old contactor definition file", "import-contactor-definitions"},
};

const KindText& textOf(HostOldFile::Kind kind)
{
    for (const KindText& text : kKinds)
        if (text.kind == kind)
            return text;
    return kKinds[0];
}

// The record number a line of an old file begins with; false for a line that begins with none
// (a comment ";", an empty line, a text).
bool recordOf(const std::string& line, long& record)
{
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    if (at >= line.size() || !(std::isdigit(static_cast<unsigned char>(line[at])) || line[at] == '-'))
        return false;
    char* end = nullptr;
    record = std::strtol(line.c_str() + at, &end, 10);
    return end != line.c_str() + at && (*end == '\0' || *end == ' ' || *end == '\t' || *end == '\r');
}

bool isMacroRecord(long record)
{
    return record == 600 || (record >= 602 && record <= 608) || record == 750 || record == 751;
}

// The kind of an exchange file that begins with the header record 4001: a project's by its
// extension, a macro file or a contactor definition file by the records that follow.
HostOldFile::Kind kindOfExchangeFile(const std::string& localPath, std::ifstream& in)
{
    std::string extension = std::filesystem::path(localPath).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (extension == ".ZEF")
        return HostOldFile::Kind::Project;
    std::string line;
    for (int n = 0; n < kLinesRead && std::getline(in, line); ++n) {
        long record = 0;
        if (!recordOf(line, record))
            continue;
        if (record == 997036)
            return HostOldFile::Kind::ContactorDefinitions;
        if (isMacroRecord(record))
            return HostOldFile::Kind::Macro;
    }
    return HostOldFile::Kind::Unknown;
}

} // namespace

HostOldFile::Kind HostOldFile::kindOf(const std::string& localPath)
{
    std::ifstream in(localPath, std::ios::binary);
    std::string line;
    for (int n = 0; in && n < kLinesRead && std::getline(in, line); ++n) {
        long record = 0;
        if (line.empty() || line[0] == ';' || line == "\r")
            continue;
        if (!recordOf(line, record))
            return Kind::Unknown;
        switch (record) {
        case 1000:
            return Kind::SymbolFile;
        case 600:
            return Kind::Form;
        case 4001:
            return kindOfExchangeFile(localPath, in);
        default:
            return Kind::Unknown;
        }
    }
    return Kind::Unknown;
}

bool HostOldFile::check(const std::string& verb, const std::string& role, const std::string& given,
                        std::initializer_list<Kind> takes)
{
    const Kind kind = kindOf(HostPaths::localPathOf(given));
    if (kind == Kind::Unknown || std::find(takes.begin(), takes.end(), kind) != takes.end())
        return true;
    const KindText& is = textOf(kind);
    const KindText& wanted = textOf(*takes.begin());
    std::fprintf(stderr, "q7host: %s: the %s %s is %s, not %s; %s %s it\n", verb.c_str(), role.c_str(), given.c_str(),
                 is.what, wanted.what, is.verbs,
                 std::string(is.verbs).find(" and ") == std::string::npos ? "takes" : "take");
    return false;
}
