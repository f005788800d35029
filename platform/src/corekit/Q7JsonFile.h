#pragma once
// Reading one of the stand-in's own JSON files (default settings, message texts, property and
// function-definition tables, placeholder mappings, project templates, database files): opened,
// read and parsed in one place. A folder opens as a file and fails at the first read; that is
// told apart from a file that cannot be opened and from one that holds no JSON.

#include <corekit/EHostLog.h>
#include <corekit/EResourceFailure.h>
#include <corekit/EString.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <string>

struct Q7JsonFile {
    enum class State {
        Parsed,      // doc holds the document
        NotOpened,   // the file cannot be opened (not there, no rights); problem: the system's reason
        NotReadable, // it opened but could not be read (a folder); problem: the read error's message
        NotJson,     // it was read but is no JSON; problem: the parser's message
    };
    State state = State::NotOpened;
    nlohmann::json doc;
    std::string problem;
    int error = 0; // NotOpened: the system's error number

    bool parsed() const { return state == State::Parsed; }
    // Whether the file is not there (the default of a table that may be missing applies then).
    bool missing() const { return state == State::NotOpened && error == ENOENT; }
};

// Tells in the host log, as an error of the stand-in's part named by module, that a file it reads
// cannot be used, with the reason (not read for want of a free file handle, no JSON): what the
// work does without it must not pass unseen.
inline void q7ReportUnusable(const std::string& path, const std::string& why, const wchar_t* module)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Message;
    entry.severity = 4;
    entry.module = module;
    entry.text = EString::fromUtf8("The file " + path + " cannot be used: " + why);
    EHostLog::append(entry);
}

inline Q7JsonFile q7ReadJsonFile(const std::string& path)
{
    Q7JsonFile file;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Not there, no rights, too many open files.
        file.error = errno != 0 ? errno : ENOENT;
        file.problem = std::strerror(file.error);
        EResourceFailure::note(file.error, "the file " + path + " cannot be read");
        return file;
    }
    try {
        file.doc = nlohmann::json::parse(in);
        file.state = Q7JsonFile::State::Parsed;
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number too large for a double.
        file.state = Q7JsonFile::State::NotJson;
        file.problem = e.what();
    } catch (const std::ios_base::failure& e) {
        // A folder opens as a file, and fails at the first read.
        file.state = Q7JsonFile::State::NotReadable;
        file.problem = e.code().message();
        EResourceFailure::note(e.code().value(), "the file " + path + " cannot be read");
    }
    return file;
}
