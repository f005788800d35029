#pragma once
// Thrown by file reads and closes that fail.

#include <corekit/EBaseException.h>

class CFileException : public EBaseException {
public:
    CFileException(const EString& fileName, const EString& message)
        : EBaseException(L"sysio", EString(), message, 4, L"EFile", 0), m_fileName(fileName)
    {}
    const EString& getFileName() const { return m_fileName; }

private:
    EString m_fileName;
};
