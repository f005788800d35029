#pragma once
// Directories: existence tests, the present drives, and a file search with "*" and "?"
// wildcards that ignores case. Matches come in name order.

#include <corekit/EString.h>

#include <vector>

class EDir {
public:
    static bool existDir(const EString& path);
    // A file or a directory.
    static bool existPath(const EString& path);
    // Bit n set when drive 'A'+n has a table entry whose directory exists (0 = none).
    static unsigned long getLogicalDrives();
    // Makes the directory and its parents; true when it exists afterwards.
    static bool makeDir(const EString& path);

    // pattern = directory + "\" + name pattern ("C:\V5\*.LG*"). First match into name
    // (name part only); false when nothing matches.
    bool findFirstFile(const EString& pattern, EString& name);
    bool findNextFile(EString& name);
    void findClose();
    // Full name (directory + "\" + name) of the last match.
    EString getFoundFullName() const;
    bool isFoundDirectory() const;

    // Whether name matches pattern ("*", "?"), ignoring case.
    static bool matchWildcard(const EString& pattern, const EString& name);

private:
    EString m_dir;
    std::vector<std::pair<EString, bool>> m_matches;
    size_t m_next = 0;
};
