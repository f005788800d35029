#pragma once
// The host's global settings tree: dotted keys, each with a type, a list of default values
// and a list of current values (read by index). Missing keys never throw: counts are 0,
// texts "", numbers 0, bools false, the type 0. A typed read of a key of another type
// converts through the text. Values are read as: value i when there are more than i values,
// else default i, else nothing.
//
// The tree is loaded on first use from every *.json file of the configuration directory (in
// name order), then from the user file when one is set; later files replace whole keys. The
// file format is described in ESettingsLoader.cpp and in platform/config/README.md.

#include <corekit/EString.h>

#include <string>
#include <vector>

class ESettings {
public:
    // Setting type codes (getType).
    static constexpr unsigned short TypeNone = 0, TypeBool = 1, TypeInt = 2, TypeUInt = 3, TypeLong = 4, TypeULong = 5,
                                    TypeDouble = 6, TypeString = 7, TypeMultiLang = 8;

    static bool existSetting(const EString& key, bool withDefaults = true);
    static unsigned short getType(const EString& key);

    static bool getBoolSetting(const EString& key, int index = 0);
    static int getIntSetting(const EString& key, int index = 0);
    static unsigned getUIntSetting(const EString& key, int index = 0);
    static long getLongSetting(const EString& key, int index = 0);
    static unsigned long getULongSetting(const EString& key, int index = 0);
    static double getDoubleSetting(const EString& key, int index = 0);
    static EString getStringSetting(const EString& key, int index = 0);
    static EString getStringDefault(const EString& key, int index = 0);
    static int getCountOfValues(const EString& key);
    static int getCountOfDefaults(const EString& key);

    // Writes value i. A key that does not exist is made with the setter's type; the first
    // write into a list without values copies the defaults into the values first; writing
    // past the end extends the list with empty values. Answers false for a negative index.
    static bool setBoolSetting(const EString& key, bool value, int index = 0);
    static bool setIntSetting(const EString& key, int value, int index = 0);
    static bool setUIntSetting(const EString& key, unsigned value, int index = 0);
    static bool setLongSetting(const EString& key, long value, int index = 0);
    static bool setULongSetting(const EString& key, unsigned long value, int index = 0);
    static bool setDoubleSetting(const EString& key, double value, int index = 0);
    static bool setStringSetting(const EString& key, const EString& value, int index = 0);

    // ---- administration (host start-up, q7host options, tests)
    // Replaces a key with the given type and lists.
    static void defineSetting(const EString& key, unsigned short type, const std::vector<EString>& defaults,
                              const std::vector<EString>& values = {});
    static void removeSetting(const EString& key);
    // Every key that starts with prefix (all keys for ""), sorted.
    static std::vector<EString> getKeys(const EString& prefix = EString());
    // Configuration directory (default: compiled in, or $Q7_CONFIG_DIR) and user file
    // ($Q7_USER_SETTINGS); setting either reloads the tree, "" goes back to the default.
    static void setConfigDirectory(const std::string& directory);
    static std::string getConfigDirectory();
    static void setUserFile(const std::string& path);
    // The keys whose values name folders of this machine, and the keys whose values are
    // drive-table entries "X=DIR". A relative folder in a settings file is taken from the folder
    // of that file as it is loaded ("forms" in /home/me/q7/user.json is /home/me/q7/forms), so
    // that a file means the same from any working folder. An old drive path ("C:\V5"), a host
    // path ("$(VEMORA)\Forms"), an absolute path and an empty value stay as they are. Setting
    // the keys reloads the tree.
    static void setFolderKeys(const std::vector<EString>& folderKeys, const std::vector<EString>& driveTableKeys = {});
    // Merges one JSON file over the tree; false with a reason when it cannot be read.
    static bool loadFile(const std::string& path, std::string* error = nullptr);
    // Empties the tree and loads the configuration directory and user file again.
    static void reset();
    // Empties the tree without loading anything (tests that want a bare tree).
    static void clearAll();
    // Problems met while loading (file and reason), for q7host to print.
    static std::vector<std::string> getLoadErrors();
    static const char* typeName(unsigned short type);
    static unsigned short typeFromName(const std::string& name);
};
