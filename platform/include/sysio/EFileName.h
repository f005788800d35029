#pragma once
// A file name as the module writes it ("C:\dir\NAME.EXT" or "dir\name"); "\" and "/" both
// separate. The text is kept as given; files are found through ELocalPath.

#include <corekit/EString.h>

#include <string>

class EFileName {
public:
    EFileName() = default;
    EFileName(const EString& name) : m_name(name) {}
    EFileName(const wchar_t* name) : m_name(name) {}

    const EString& getFullName() const { return m_name; }
    operator const EString&() const { return m_name; }
    void setFullName(const EString& name) { m_name = name; }
    bool isEmpty() const { return m_name.empty(); }

    // Name part after the last separator, with or without its extension.
    EString getFileName(bool withExtension = true) const;
    // Directory part without a trailing separator ("" for a bare name).
    EString getDir() const;
    // Extension after the last dot of the name part, with or without the dot ("" when none).
    EString getExtension(bool withDot = false) const;
    // Replaces the name part without extension, keeping directory and extension.
    void setFileName(const EString& nameWithoutExtension);
    // Replaces the extension (given with or without dot; "" removes it).
    void setExtension(const EString& extension);
    // Removes the first character of the text (old names carry a one-character marker).
    void removeFirstChar();
    // Not relative: starts with a drive, a separator or a path variable ("$").
    bool isRelative() const;

    // Local path (see ELocalPath::resolve).
    std::string getLocalPath() const;
    bool existFile() const;
    // Looks the file up ignoring case (the exact spelling first, see ELocalPath::resolve);
    // the name keeps the caller's spelling, whatever the case of the file found.
    bool findFile();
    // Copies the file over dest (making dest's directory when missing), written the one safe
    // way of ESafeFile; false when the source cannot be read or the destination not written.
    // The copy keeps the source's modification time, as the host's file copy does: on the disk,
    // and as EFile::getStatus tells it (a time fixed for the source is fixed for the copy).
    bool copyToFile(const EFileName& dest) const;
    // Whether this file and the other are files (found as existFile finds them) of the same
    // bytes; false when either is missing, no file, or cannot be read.
    bool hasSameBytesAs(const EFileName& other) const;

    bool operator==(const EFileName& o) const { return m_name == o.m_name; }
    bool operator!=(const EFileName& o) const { return m_name != o.m_name; }
    bool operator<(const EFileName& o) const { return m_name < o.m_name; }

private:
    EString m_name;
};
