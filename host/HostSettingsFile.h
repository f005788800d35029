#pragma once
// The user settings file as q7host reads it before the settings tree takes it in, however it is
// given (--config, else the environment variable Q7_USER_SETTINGS): a file that is missing or
// cannot be read, or is no valid JSON, stops the run before anything runs, with a message that
// names how the file was given, the line, the column and what is wrong there, in plain words; a
// key that no setting has (a misspelt one) gets a warning naming it. A relative folder in a
// settings file is taken from the file's own folder.

#include <string>
#include <vector>

class HostSettingsFile {
public:
    // A folder setting the import reads files from, and what the folder is in messages.
    struct Folder {
        const wchar_t* key;
        const char* what;
    };
    static const std::vector<Folder>& folders();

    // The user settings file of the run: the file of --config, else the one Q7_USER_SETTINGS
    // names; "" for none. origin is set to how it was given ("--config", "Q7_USER_SETTINGS").
    static std::string userFile(const std::string& config, std::string& origin);

    // Takes the user settings file into the settings tree, over the default settings, after
    // checking it (readable, valid JSON) and warning about its unknown keys; the folder settings
    // of every settings file are taken relative to the file's folder. False with a message on
    // standard error when the file cannot be used; "" takes the default settings alone.
    static bool use(const std::string& path, const std::string& origin);

    // Whether the file is valid JSON; false with a message on standard error.
    static bool checkJson(const std::string& path, const std::string& origin);
    // Warns on standard error about each key of the file that is no setting of the default tree
    // (the configuration directory) and none that the import reads (their defaults are built
    // in); answers how many there were.
    static int warnUnknownKeys(const std::string& path, const std::string& origin);
};
