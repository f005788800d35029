#pragma once
// The user settings file of --config as q7host reads it before the settings tree takes it in: a
// file that is no valid JSON is named with the line, the column and what is wrong there, in
// plain words; a key that no setting has (a misspelt one) gets a warning naming it.

#include <string>

class HostSettingsFile {
public:
    // Whether the file is valid JSON; false with a message on standard error.
    static bool checkJson(const std::string& path);
    // Warns on standard error about each key of the file that is no setting of the default tree
    // (the configuration directory) and none that the import reads (their defaults are built
    // in); answers how many there were.
    static int warnUnknownKeys(const std::string& path);
};
