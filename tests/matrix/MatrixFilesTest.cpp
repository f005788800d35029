// The matrix over the readers of the old files beside a project: forms, macros, symbol files (the
// library, a symbol, a variant), the cable and plug catalogues, contactor files and the project
// parameters. Each record the old format names for any member of a family is added to a small file
// made from the demo's, its text fields marked and its numbers unusual, and imported through the
// operation a user calls. Every mark arrives whole in the new database, library or parts database,
// or a message names it; a record that leaves no trace is one the README lists as the old program's
// own; a record named as not converted changes nothing.

#include "MatrixCheck.h"
#include "MatrixEdges.h"
#include "MatrixMembers.h"
#include "MatrixReport.h"

#include "CatalogueBuilder.h"
#include "DemoFiles.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <projmodel/BaseSymbolsState.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySettings.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace matrix {
namespace {

std::string demoFile(const std::string& name)
{
    std::ifstream in(demoDir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The base symbols of a line "BASE S P,P...": symbol S of library 0 with variants 0 to 3, each
// showing texts of the properties P (the host's base symbols, whose contents the stand-in does not
// hold). Made once for each line.
DbDatabaseId baseSymbols(const std::string& line)
{
    static std::map<std::string, DbDatabaseId> made;
    const auto found = made.find(line);
    if (found != made.end())
        return found->second;
    const std::string file =
        ::testing::TempDir() + "matrix_base_" + std::to_string(::getpid()) + "_" + std::to_string(made.size());
    const DbDatabaseId library = EsSymbolLibrary::create(EString::fromUtf8(file), EsSymbolLibrarySettings());
    std::stringstream in(line);
    int number = 0;
    std::string properties;
    in >> number >> properties;
    SymbolHandle symbol = DMSymbol::create(library, false, 2147483647);
    symbol.setId(number);
    for (int index = 0; index < 4; ++index) {
        SymbolVariantHandle variant = DMSymbolVariant::create(library, false, 2147483647);
        variant.setVariantIdx(index);
        symbol.insertVariant(variant);
        std::stringstream ids(properties);
        for (std::string id; std::getline(ids, id, ',');) {
            DMContextPropertyInstanceHandle text = DMContextPropertyInstance::createEmbedded(variant);
            text.setPropId(static_cast<unsigned short>(std::stoi(id)));
        }
    }
    return made[line] = library;
}

// The record's line as its file writes it: record 0 of the tables is a line that begins with no
// record number; a draw command of a symbol variant (1110001 to 1110254 in the tables) stands as
// "1110 <command>,<values>".
std::string writtenLine(const Record& record, const MarkedRecord& marked)
{
    if (record.number == 0)
        return marked.line.substr(2);
    if (record.number < 1110000 || record.number >= 1111000)
        return marked.line;
    return "1110" + marked.line.substr(std::to_string(record.number).size());
}

std::vector<std::string> kindsOf(const char* fields)
{
    std::vector<std::string> kinds;
    std::stringstream in(fields);
    std::string kind;
    while (std::getline(in, kind, ','))
        kinds.push_back(kind);
    return kinds;
}

// One case of a family: the record as marked, its lines (with those of its "before"), and the file
// field's file.
struct Case {
    const Record* record = nullptr; // none: the baseline
    MarkedRecord marked;
};

// How the matrix writes one family's old file and imports it.
class FamilyFile {
public:
    virtual ~FamilyFile() = default;
    // Whether the family's matrix holds the record (the rows of another reader are left to it).
    virtual bool holds(const Member&, const Record&) const { return true; }
    // The kinds of the record's fields as the member's case writes them.
    virtual std::string fieldsOf(const Member&, const Record& record) const { return record.fields; }
    // The file of the fixture that a file field of the record names.
    virtual std::string fileFor(const Record&) const { return "DEMOKL"; }
    // The old file of the member with the case's record (none: the baseline); LINE receives the
    // record's line in it.
    virtual std::string file(const Member& member, const Case& c, int* line) const = 0;
    // The old file the case is held against; empty: the member's file without a marked record.
    virtual std::string baselineFor(const Member&, const Case&) const { return std::string(); }
    // Imports the old file into what the family's operation makes.
    virtual Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member& member, const Case& c,
                           const std::string& file) const = 0;
};

// A text file of exchange records: the member's lines, the record's and what follows them.
class TextFile : public FamilyFile {
public:
    std::string file(const Member& member, const Case& c, int* line) const override
    {
        const std::string head = headOf(member);
        std::string lines;
        // The header line of a file (4001) takes the place of the one the file begins with.
        if (c.record && c.record->number == 4001 && head.rfind("4001 ", 0) == 0) {
            *line = 1;
            return writtenLine(*c.record, c.marked) + "\r\n" + head.substr(head.find('\n') + 1) + tailOf(member);
        }
        if (c.record) {
            lines = linesOf(c.record->before) + writtenLine(*c.record, c.marked) + "\r\n";
            *line = countLines(head) + countLines(linesOf(c.record->before)) + 1;
        }
        return head + lines + tailOf(member);
    }

protected:
    // The lines before the record and after it.
    virtual std::string headOf(const Member& member) const = 0;
    virtual std::string tailOf(const Member&) const { return std::string(); }
};

// A form file: the member's head, the record and a closing text, imported as a form of the member's
// document type from a file of the member's extension.
class FormFile : public TextFile {
public:
    // The member whose setup gives the table direction 1 that -2382 0 gives again: a repeated equal
    // value is no fault and shows nothing.
    bool holds(const Member& member, const Record& record) const override
    {
        return !(member.number == 12 && member.type == 1 && record.number == -2382);
    }
    std::string fileFor(const Record&) const override { return "LOGO.BMP"; }
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member& member, const Case&,
                   const std::string& file) const override
    {
        const std::string note = member.note;
        return importForm(import, folder, "MATRIX." + note.substr(0, note.find(':')), file, member.number);
    }

protected:
    std::string headOf(const Member& member) const override { return linesOf(member.setup); }
    // A member without a head has its head record after the record under test.
    std::string tailOf(const Member& member) const override
    {
        const std::string head = *member.setup ? "" : "600 3001\r\n";
        return head + "850 400,400,0,0,-999,0\r\n105 0,60,0,0,Closing text\r\n";
    }
};

// A macro file: its first line, the lines that start the macro, the record, a free text and the end
// of the macro; imported as logical macro 12.
class MacroFile : public TextFile {
public:
    std::string fileFor(const Record&) const override { return "LOGO.BMP"; }
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member&, const Case&,
                   const std::string& file) const override
    {
        return importMacro(import, folder, file, 12, 1);
    }

protected:
    std::string headOf(const Member& member) const override { return "4001 Matrix macros\r\n" + linesOf(member.setup); }
    std::string tailOf(const Member&) const override
    {
        return "850 400,400,0,0,-999,0\r\n105 0,60,0,0,Closing text\r\n751\r\n";
    }
};

// The one symbol a symbol file of the library's members ends with.
const char* const kOneSymbol = "1100 500\n1101 MATRIX\n1103 20\n1105 0\n1110 1,0,-100,0,100\n"
                               "1111 0,-100,0,1,0,0,0,0,0,0\n1111 0,100,0,0,0,1,0,0,0,0\n1150\n1151";

// The end of the symbol of a symbol's members.
const char* const kSymbolEnd = "1105 0\n1110 1,0,-100,0,100\n1111 0,-100,0,1,0,0,0,0,0,0\n"
                               "1111 0,100,0,0,0,1,0,0,0,0\n1150\n1151";

// A symbol file; members that classify their symbols by record 997030 are read as the host's
// standard library.
class SymbolFile : public TextFile {
public:
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member& member, const Case&,
                   const std::string& file) const override
    {
        const bool standard = std::string(member.setup).find("997030") != std::string::npos;
        return importSymbolFile(import, folder, file, standard ? "STDSYM.ASC" : "MATRIX.ASC");
    }
};

class SymbolListFile : public SymbolFile {
protected:
    std::string headOf(const Member& member) const override { return linesOf(member.setup); }
    std::string tailOf(const Member&) const override { return linesOf(kOneSymbol); }
};

// The demo's symbol file without the symbol of the member's number, then the member's symbol.
class SymbolLevelFile : public SymbolFile {
protected:
    std::string headOf(const Member& member) const override
    {
        std::stringstream in(demoFile("DEMOSYM.ASC"));
        std::string kept;
        std::string line;
        bool dropped = false;
        while (std::getline(in, line)) {
            if (line.rfind("1100 ", 0) == 0)
                dropped = std::atoi(line.c_str() + 5) == member.number;
            if (!dropped)
                kept += line + "\n";
            if (line.rfind("1151", 0) == 0)
                dropped = false;
        }
        return kept + linesOf(member.setup);
    }
    std::string tailOf(const Member&) const override { return linesOf(kSymbolEnd); }
};

class VariantFile : public SymbolFile {
protected:
    std::string headOf(const Member& member) const override
    {
        return "1000 4000\r\n1004 Matrix symbols\r\n" + linesOf(member.setup);
    }
    std::string tailOf(const Member&) const override { return "1110 1,-50,-50,50,50\r\n1150\r\n1151\r\n"; }
};

class ContactorFile : public TextFile {
public:
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member&, const Case&,
                   const std::string& file) const override
    {
        return importContactors(import, folder, file);
    }

protected:
    std::string headOf(const Member& member) const override
    {
        return "4001 Matrix contactors\r\n" + linesOf(member.setup);
    }
};

// The demo project, imported with the demo's projekt.v5s, less its own parameter of the record's
// number, and the record after its last line (so that the record is the parameter, not a
// repetition of it). The member of type 1 writes a mark into every number field of a parameter, so
// that a value that is no number is named (rows without a number field are the first member's
// only). The forms a parameter names are copies of the demo's terminal diagram, one for each
// extension of a report page's form.
class ParameterFile : public FamilyFile {
public:
    bool holds(const Member& member, const Record& record) const override
    {
        const std::vector<std::string> kinds = kindsOf(record.fields);
        return member.type == 0 ||
               std::count(kinds.begin(), kinds.end(), "n") + std::count(kinds.begin(), kinds.end(), "r");
    }
    std::string fieldsOf(const Member& member, const Record& record) const override
    {
        std::vector<std::string> kinds = kindsOf(record.fields);
        std::string fields;
        for (std::string& kind : kinds)
            fields += (fields.empty() ? "" : ",") + (member.type == 1 && (kind == "n" || kind == "r") ? "t" : kind);
        return fields;
    }
    std::string fileFor(const Record&) const override { return "MATRIX"; }
    std::string file(const Member& member, const Case& c, int* line) const override
    {
        if (!c.record)
            return demoFile("projekt.v5s");
        const std::string before = baselineFor(member, c);
        *line = countLines(before) + 1;
        return before + writtenLine(*c.record, c.marked) + "\r\n";
    }
    // A parameter is held against the file without it: the demo's parameters less its own of the
    // record's number, and the parameters the record reads along.
    std::string baselineFor(const Member&, const Case& c) const override
    {
        std::stringstream in(demoFile("projekt.v5s"));
        std::string parameters;
        std::string text;
        const std::string own = std::to_string(c.record->number) + " ";
        while (std::getline(in, text))
            if (text.rfind(own, 0) != 0)
                parameters += text + "\n";
        return parameters + linesOf(projectLines(c, "").c_str());
    }
    // The demo project, with the lines of the record's "before" that begin with "ZEF " at its end
    // and those that begin with "HEAD " before its first page, without its lines that lines
    // "DROP LINE" name, without the files that lines "WITHOUT NAME" name, with the files of lines
    // "FILE NAME LINE" (a line each), and with the base symbols of a line "BASE S P,P...": what
    // the parameter applies to.
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member&, const Case& c,
                   const std::string& file) const override
    {
        const std::string form = demoFile("DEMOKL.NTK");
        for (const char* extension : {"NTK", "NTL", "NTM", "NTN", "NTO", "NTP", "NTC", "NTJ", "NTY", "NTS", "NTR",
                                      "NTE", "NTU", "NTV", "NTZ", "NT2", "NT3"})
            folder.write(std::string("MATRIX.") + extension, form);
        folder.write("MATRIX.EXP", demoFile("DEMOFRM.EXP"));
        std::stringstream without(projectLines(c, "WITHOUT "));
        std::vector<std::string> removed;
        for (std::string name; std::getline(without, name);) {
            folder.remove(name);
            removed.push_back(name);
        }
        std::map<std::string, std::string> added;
        std::stringstream files(projectLines(c, "FILE "));
        for (std::string line; std::getline(files, line);)
            added[line.substr(0, line.find(' '))] += line.substr(line.find(' ') + 1) + "\r\n";
        for (const auto& file : added)
            folder.write(file.first, file.second);
        std::string zef = demoFile("DEMO.ZEF");
        std::stringstream dropped(projectLines(c, "DROP "));
        for (std::string line; std::getline(dropped, line);) {
            const std::size_t at = zef.find("\r\n" + line + "\r\n");
            EXPECT_NE(at, std::string::npos) << "the demo project has no line '" << line << "' to drop";
            if (at != std::string::npos)
                zef.erase(at, line.size() + 2);
        }
        zef.insert(zef.find("\r\n901 ") + 2, linesOf(projectLines(c, "HEAD ").c_str()));
        zef += linesOf(projectLines(c, "ZEF ").c_str());
        const std::string base = projectLines(c, "BASE ");
        if (!base.empty())
            BaseSymbolsState::setLibrary(baseSymbols(base.substr(0, base.find('\n'))));
        const Outcome outcome = importProject(import, folder, zef, file);
        BaseSymbolsState::reset();
        for (const std::string& name : removed)
            folder.write(name, demoFile(name));
        for (const auto& file : added)
            folder.remove(file.first);
        return outcome;
    }

private:
    // The beginnings of the lines of a record's "before" that say what the project holds.
    static constexpr const char* kProjectPrefixes[] = {"ZEF ", "HEAD ", "DROP ", "WITHOUT ", "FILE ", "BASE "};
    // The lines of the record's "before" that begin with PREFIX, without it (an empty prefix: the
    // lines that begin with none of the project's prefixes, the parameters read along).
    static std::string projectLines(const Case& c, const std::string& prefix)
    {
        std::stringstream in(c.record && c.record->before ? c.record->before : "");
        std::string lines;
        for (std::string line; std::getline(in, line);) {
            const bool project = std::any_of(std::begin(kProjectPrefixes), std::end(kProjectPrefixes),
                                             [&line](const char* p) { return line.rfind(p, 0) == 0; });
            if (prefix.empty() ? !project : line.rfind(prefix, 0) == 0)
                lines += line.substr(prefix.size()) + "\n";
        }
        return lines;
    }
};

// The entries of a catalogue file, in the order of its index.
std::vector<CatalogueRecord> entriesOf(const std::string& bytes)
{
    auto word = [&bytes](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    std::vector<CatalogueRecord> entries;
    const int last = static_cast<int16_t>(word(8));
    for (int i = 0; i <= last; ++i) {
        const std::size_t index = 80 + 6 * static_cast<std::size_t>(i);
        const std::size_t offset = static_cast<std::size_t>(word(index) | word(index + 2) << 16);
        CatalogueRecord entry;
        entry.inUse = word(index + 4) != 0;
        entry.body = bytes.substr(offset + 2, static_cast<std::size_t>(word(offset)) - 2);
        entries.push_back(entry);
    }
    return entries;
}

// A string of an entry: in a constant, "+" stands for the comma between sizes.
std::string entryText(const std::string& kind, const std::string& value)
{
    std::string text = value;
    if (kind[0] == '=')
        std::replace(text.begin(), text.end(), '+', ',');
    return text;
}

// The project of a catalogue's project members: the demo's header and one page with a cable or a
// plug of the type given, so that the definition of that type is taken.
std::string projectPlacing(const std::string& component)
{
    return "4001 Matrix project\r\n956 3\r\n957 2\r\n958 2\r\n966 2\r\n959 1\r\n960 A1\r\n961 L1\r\n950 DEMOSYM\r\n"
           "997034 A1,1,Main plant\r\n997035 L1,1,Control cabinet\r\n901 1\r\n902 1\r\n903 Matrix page\r\n909 2\r\n" +
           component;
}

// A catalogue: the demo's, with the record's entry after its own. Its members read it by the project
// import (member 1: as the catalogue beside the project; its setup, a parameter that names the
// catalogue, when the project's folder holds none) or by the catalogue operation in the article
// import mode of the member's number minus 10; the modes that update read an earlier catalogue
// first, in which the entry's marks but the type read "Old", so that its article exists.
//
// A project takes from an entry what completes a cable or plug of its type that it places (the
// wires and pins): the type is the key the project's own record gives, and the description is the
// catalogue's, which the catalogue operation writes into the parts database. So the project members
// write a type and a description of their own, and the project places a cable or plug of that type.
class CatalogueFile : public FamilyFile {
public:
    // A project member judges a row by what the entry gives the cable or plug, so a row whose entry
    // gives it nothing to take (a plug without pins) is the catalogue operation's only (the project's
    // own definitions are the project header's rows).
    bool holds(const Member& member, const Record& record) const override
    {
        const std::vector<std::string> kinds = kindsOf(record.fields);
        return isOperation(member) || std::count_if(kinds.begin() + 2, kinds.end(), [](const std::string& kind) {
                                          return kind == "t" || kind == "l" || kind == "s";
                                      }) > 0;
    }
    std::string fieldsOf(const Member& member, const Record& record) const override
    {
        if (isOperation(member))
            return record.fields;
        const std::string fields = record.fields;
        return "=" + std::string(kProjectType) + ",=Matrix definition" + fields.substr(fields.find(',', 2));
    }
    std::string file(const Member&, const Case& c, int* line) const override
    {
        std::vector<CatalogueRecord> entries = entriesOf(demoFile(demoName()));
        if (c.record) {
            entries.push_back(entryOf(*c.record, c.marked));
            *line = static_cast<int>(entries.size());
        }
        return buildCatalogue(entries);
    }
    Outcome import(IV5ZefImport& import, const OldFolder& folder, const Member& member, const Case& c,
                   const std::string& file) const override
    {
        if (isOperation(member)) {
            CatalogueImport how;
            how.mode = static_cast<ZefArticleImportMode>(member.number - 10);
            if (member.number > 10 && c.record)
                how.earlier = earlierOf(c);
            return importCatalogue(import, folder, file, how);
        }
        const std::string setup = linesOf(member.setup);
        fs::remove(folder.path() / demoName());
        folder.write(setup.empty() ? demoName() : namedFile(), file);
        return importProject(import, folder, projectPlacing(placing(kProjectType)), demoFile("projekt.v5s") + setup,
                             true);
    }

protected:
    static constexpr const char* kProjectType = "MATRIXTYPE";
    static bool isOperation(const Member& member) { return member.number >= 10 && member.number <= 12; }
    virtual std::string demoName() const = 0;
    virtual std::string namedFile() const = 0;
    virtual CatalogueRecord entryOf(const Record& record, const MarkedRecord& marked) const = 0;
    virtual std::string placing(const std::string& type) const = 0;
    virtual Outcome importCatalogue(IV5ZefImport& import, const OldFolder& folder, const std::string& file,
                                    const CatalogueImport& how) const = 0;

private:
    std::string earlierOf(const Case& c) const
    {
        MarkedRecord earlier = c.marked;
        for (const Mark& mark : c.marked.marks)
            if (mark.field > 0)
                earlier.fields[static_cast<std::size_t>(mark.field)] = "Old";
        std::vector<CatalogueRecord> entries = entriesOf(demoFile(demoName()));
        entries.push_back(entryOf(*c.record, earlier));
        return buildCatalogue(entries);
    }
};

class CableCatalogueFile : public CatalogueFile {
protected:
    std::string demoName() const override { return "KABEL.KLB"; }
    std::string namedFile() const override { return "MATRIXKB.KLB"; }
    // The type, the description, the flag byte (the row's number), then the strings and bytes of
    // the row; a named wire's attribute digit and name are one string.
    CatalogueRecord entryOf(const Record& record, const MarkedRecord& marked) const override
    {
        const std::vector<std::string> kinds = kindsOf(record.fields);
        CatalogueRecord entry;
        entry.line(marked.fields[0]).line(marked.fields[1]).byte(static_cast<unsigned char>(record.number));
        const bool named = (record.number & 3) == 3;
        for (std::size_t i = 2; i < kinds.size(); ++i) {
            const std::string& kind = kinds[i];
            if (kind.rfind("=#", 0) == 0)
                entry.byte(static_cast<unsigned char>(std::atoi(kind.c_str() + 2)));
            else if (named && kind.size() == 2 && kind[0] == '=' && i + 1 < kinds.size() && kinds[i + 1] == "t")
                entry.line(marked.fields[i] + marked.fields[i + 1]), ++i;
            else
                entry.line(entryText(kind, marked.fields[i]));
        }
        return entry;
    }
    std::string placing(const std::string& type) const override
    {
        return "850 2000,4000,0,0,-93,0\r\n853 =A1+L1-W1\r\n109004 -W1\r\n109 4000,0,7,0,0,0,0,-80,0,3,0,0\r\n109005 " +
               type + "\r\n";
    }
    Outcome importCatalogue(IV5ZefImport& import, const OldFolder& folder, const std::string& file,
                            const CatalogueImport& how) const override
    {
        return importCables(import, folder, file, how);
    }
};

class PlugCatalogueFile : public CatalogueFile {
protected:
    std::string demoName() const override { return "STECKER.KLS"; }
    std::string namedFile() const override { return "MATRIXST.KLS"; }
    CatalogueRecord entryOf(const Record& record, const MarkedRecord& marked) const override
    {
        const std::vector<std::string> kinds = kindsOf(record.fields);
        CatalogueRecord entry;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            entry.line(entryText(kinds[i], marked.fields[i]));
        return entry;
    }
    std::string placing(const std::string& type) const override
    {
        return "850 4000,7000,0,0,-92,0\r\n853 =A1+L1-X9\r\n108 0,3,0,1,-X9=Matrix plug\r\n108000 " + type + "\r\n";
    }
    Outcome importCatalogue(IV5ZefImport& import, const OldFolder& folder, const std::string& file,
                            const CatalogueImport& how) const override
    {
        return importPlugs(import, folder, file, how);
    }
};

const FamilyFile& fileOf(const Family& family)
{
    static const FormFile form;
    static const MacroFile macro;
    static const SymbolListFile symbolList;
    static const SymbolLevelFile symbol;
    static const VariantFile variant;
    static const ContactorFile contactor;
    static const ParameterFile parameter;
    static const CableCatalogueFile cables;
    static const PlugCatalogueFile plugs;
    const std::map<const Family*, const FamilyFile*> files = {
        {&formFamily(), &form},           {&macroFamily(), &macro},           {&symbolListFamily(), &symbolList},
        {&symbolFamily(), &symbol},       {&variantFamily(), &variant},       {&contactorFamily(), &contactor},
        {&parameterFamily(), &parameter}, {&cableCatalogueFamily(), &cables}, {&plugCatalogueFamily(), &plugs},
    };
    return *files.at(&family);
}

// The line of the last record 850 among the lines before the record (the component whose own record
// the record is, as a special text's), 0 when none stands there.
int componentLineOf(const Record& record, int line)
{
    std::stringstream in(linesOf(record.before));
    std::string text;
    int at = line - countLines(linesOf(record.before));
    int component = 0;
    for (; std::getline(in, text); ++at)
        if (text.rfind("850 ", 0) == 0)
            component = at;
    return component;
}

class FilesMatrix : public ImportInterfaceTest<::testing::TestWithParam<FamilyMember>> {};

TEST_P(FilesMatrix, EveryMarkArrivesOrIsNamed)
{
    const Family& family = *GetParam().family;
    const Member& member = GetParam().member;
    const FamilyFile& files = fileOf(family);
    TestFolder dir("matrix");
    const OldFolder folder(dir.path());
    int line = 0;
    const Case none;
    const Outcome baseline = files.import(*m_import, folder, member, none, files.file(member, none, &line));
    ASSERT_TRUE(baseline.answer) << "the file without a marked record is not imported:\n"
                                 << files.file(member, none, &line);
    Report report(family.name, member);
    // A symbol of a number below 0 is named once as a whole: each of its records goes with it.
    std::set<int> everyRecord;
    if (std::string(family.name) == "symbol" && member.number < 0)
        for (const Record& row : family.records)
            everyRecord.insert(row.number);
    const std::set<int>* own = everyRecord.empty() ? &ownRecords(family) : &everyRecord;
    for (const Record& row : family.records) {
        if (!files.holds(member, row) || !recordWanted(row.number))
            continue;
        const std::string fields = files.fieldsOf(member, row);
        Record record = row;
        record.fields = fields.c_str();
        Case c;
        c.record = &record;
        c.marked = markRecord(record, files.fileFor(record));
        const std::string file = files.file(member, c, &line);
        const Outcome outcome = files.import(*m_import, folder, member, c, file);
        const std::string against = files.baselineFor(member, c);
        const Outcome without = against.empty() ? Outcome() : files.import(*m_import, folder, member, c, against);
        const Outcome& base = against.empty() ? baseline : without;
        dumpIfAsked(record.number, file, outcome, base);
        CaseInput input{&c.marked, record.number, line, own};
        input.componentLine = componentLineOf(record, line);
        input.lands = &record.lands;
        input.member = member.number;
        report.add(record, c.marked, judge(input, outcome, base), file);
        judgeEdges(
            record, input, outcome, base,
            [&](const MarkedRecord& edged, std::string* written, int* at) {
                Case e;
                e.record = &record;
                e.marked = edged;
                *written = files.file(member, e, at);
                return files.import(*m_import, folder, member, e, *written);
            },
            report);
    }
    EXPECT_EQ(report.faults(), "");
    EXPECT_EQ(report.mended(), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, FilesMatrix, ::testing::ValuesIn(membersOf(formFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Macros, FilesMatrix, ::testing::ValuesIn(membersOf(macroFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(SymbolList, FilesMatrix, ::testing::ValuesIn(membersOf(symbolListFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Symbol, FilesMatrix, ::testing::ValuesIn(membersOf(symbolFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Variant, FilesMatrix, ::testing::ValuesIn(membersOf(variantFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(CableCatalogue, FilesMatrix, ::testing::ValuesIn(membersOf(cableCatalogueFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(PlugCatalogue, FilesMatrix, ::testing::ValuesIn(membersOf(plugCatalogueFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Contactor, FilesMatrix, ::testing::ValuesIn(membersOf(contactorFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Parameters, FilesMatrix, ::testing::ValuesIn(membersOf(parameterFamily())), caseName);

} // namespace
} // namespace matrix
