#pragma once

#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

// Where something of an old project stood, as a message names it: the old file and line of its
// record, the page and the device tag ("DEMO line 118, page 4/A1/L1, device =A1+L1-K1"), each
// part only when it is known. Records, components and pages describe their places with it.
class ZefPlace {
public:
    // No place known: every text is empty.
    ZefPlace() = default;
    // The line of a record in an old file, the file named as its reader names it in messages (its
    // name without extension); without a file or a line (0) the place has no file and line.
    ZefPlace(const EString& file, int line) : m_sFile(file), m_iLine(line) {}

    // On the page: its name (pageName), else the name of the old document; no page when both are
    // empty.
    ZefPlace& onPage(const PageHandle& hPage, const EString& documentName);
    // Of the object: its device tag (deviceTag); no device when it has none.
    ZefPlace& ofDevice(const FunctionBaseHandle& hObject);

    // The parts known, joined by ", ": "DEMO line 118, page 4/A1/L1, device =A1+L1-K1".
    EString text() const;
    // The old file and line alone: "DEMO line 118".
    EString fileAndLineText() const;
    // The page alone: "page 4/A1/L1".
    EString pageText() const;
    // The old file ("" when none is known) and the line (0).
    const EString& file() const { return m_sFile; }
    int line() const { return m_iLine; }

    // The name of a page as "4/A1/L1": its name elements joined by "/"; empty for no page.
    static EString pageName(const PageHandle& hPage);
    // The device tag of a function as the project shows it (its identifying name, else its
    // visible name); empty when it has none.
    static EString deviceTag(const FunctionBaseHandle& hFunction);

private:
    EString m_sFile;
    int m_iLine = 0;
    EString m_sPage;
    EString m_sTag;
};
