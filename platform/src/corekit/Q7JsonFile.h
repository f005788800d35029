#pragma once
// Reading one of the stand-in's own JSON files (default settings, message texts, property and
// function-definition tables, placeholder mappings, project templates, database files): opened,
// read and parsed in one place. A folder opens as a file and fails at the first read; that is
// told apart from a file that cannot be opened and from one that holds no JSON.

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

    bool parsed() const { return state == State::Parsed; }
};

inline Q7JsonFile q7ReadJsonFile(const std::string& path)
{
    Q7JsonFile file;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Not there, no rights, too many open files.
        file.problem = std::strerror(errno != 0 ? errno : ENOENT);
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
    }
    return file;
}
