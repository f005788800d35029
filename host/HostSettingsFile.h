#pragma once
// The user settings file as q7host reads it before the settings tree takes it in, however it is
// given (--config, else the environment variable Q7_USER_SETTINGS): a file that is missing or
// cannot be read, or is no valid JSON, stops the run before anything runs, with a message that
// names how the file was given, the line, the column and what is wrong there, in plain words; so
// does a value whose type does not fit its setting (a number where a folder is wanted, "maybe" for
// true or false), naming the key, the value and what the setting takes. A key that no setting has
// (a misspelt one) gets a warning naming it, and so does a folder setting of the file that names
// no folder. A relative folder in a settings file is taken from the file's own folder. Every
// pattern of the company's Summary list of the symbol mapping must be a regular expression,
// whichever file gives it. A file of the default settings (Q7_CONFIG_DIR) that cannot be read, is
// no valid JSON or holds a setting in a wrong shape stops the run before anything runs, too.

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
    // checking it (readable, valid JSON, values of the types their keys take) and warning about its
    // unknown keys; the folder settings of every settings file are taken relative to the file's
    // folder. The folders of the default settings and the message texts (those Q7_CONFIG_DIR and
    // Q7_RESOURCE_DIR name, else the ones built in) must be folders q7host can read, and the patterns of the
    // Summary list regular expressions. False with a message on standard error when the settings
    // cannot be used; "" takes the default settings alone.
    static bool use(const std::string& path, const std::string& origin);

    // Whether every settings file of the tree could be taken in: the files of the default
    // settings (Q7_CONFIG_DIR) and the user's file (path, given by origin); false with a message
    // on standard error for each that cannot be used (not read, no valid JSON, a setting in a
    // wrong shape), naming it.
    static bool checkLoaded(const std::string& path, const std::string& origin);
    // Whether the folders of the default settings and the message texts can be read: those
    // Q7_CONFIG_DIR and Q7_RESOURCE_DIR name, else the ones built into q7host (a message then
    // names the variable that moves the folder); false with a message on standard error.
    static bool checkDataFolders();
    // Whether each value of the file has the type its key takes (the type of the default tree, or
    // the one the import reads it with; for a key that nothing reads, the type its member names);
    // false with a message on standard error for each that has not.
    static bool checkTypes(const std::string& path, const std::string& origin);
    // Whether every pattern of the company's Summary list of the symbol mapping in the settings
    // tree is a regular expression; false with a message on standard error for each that is not,
    // naming the file that gives the list (path, when it sets the list).
    static bool checkPatterns(const std::string& path, const std::string& origin);
    // Warns on standard error about each folder setting of the file whose folder (through the
    // drive table) does not exist or is no folder; answers how many there were. The default
    // settings are not looked at: their folders are often not there.
    static int warnMissingFolders(const std::string& path, const std::string& origin);

    // Whether the file is valid JSON; false with a message on standard error.
    static bool checkJson(const std::string& path, const std::string& origin);
    // Warns on standard error about each key of the file that is no setting of the default tree
    // (the configuration directory) and none that the import reads (their defaults are built
    // in); answers how many there were.
    static int warnUnknownKeys(const std::string& path, const std::string& origin);
};
