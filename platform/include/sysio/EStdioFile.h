#pragma once
// A text file of the old generation, read line by line (Windows-1252, CR LF or LF).

#include <sysio/EFile.h>

class EStdioFile : public EFile {
public:
    EStdioFile() = default;
    // One line without its line end; false at the end of the file.
    bool readString(EString& line) { return readLine(line); }
};
