#pragma once
// Internal state of the settings tree (not part of the public headers).

#include <corekit/EString.h>

#include <map>
#include <string>
#include <vector>

namespace q7settings {

struct Setting {
    unsigned short type = 7;
    std::vector<EString> defaults;
    std::vector<EString> values;
};

struct Tree {
    std::map<EString, Setting> keys;
    bool loaded = false;
    bool configDirSet = false;
    std::string configDir;
    bool userFileSet = false;
    std::string userFile;
    std::vector<std::string> errors;
    // The keys whose values name folders, and those whose values are drive-table entries
    // "X=DIR": a relative folder in a file is taken from the file's own folder.
    std::vector<EString> folderKeys;
    std::vector<EString> driveTableKeys;
};

Tree& tree();          // loads on first use
Tree& rawTree();       // no loading
void loadAll(Tree& t); // configuration directory, then user file
bool loadJsonFile(Tree& t, const std::string& path, std::string* error);

} // namespace q7settings
