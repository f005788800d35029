#pragma once

#include "devices/ZefSpsTextLayout.h"

#include <corekit/ISO639Code.h>
#include <projmodel/FunctionBaseHandle.h>

#include <map>
#include <vector>

// Keeps the layout of the texts of every PLC card point of the running project import and,
// once all pages are done, places those texts: one after the other from the point's origin
// along its direction, each as wide as its format says or as its text is, hidden when the
// format does not name it.
class ZefSpsInfoFormatManager {
public:
    // The one instance, created on first use.
    static ZefSpsInfoFormatManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefSpsInfoFormatManager(const ZefSpsInfoFormatManager& other) = default;
    ZefSpsInfoFormatManager& operator=(const ZefSpsInfoFormatManager& other) = default;
    virtual ~ZefSpsInfoFormatManager();

    // Stores a copy of the layout of a function; a function keeps the layout stored first.
    void addEntry(const DMFunctionHandle& hFunction, const ZefSpsTextLayout& data);
    void removeEntry(const DMFunctionHandle& hFunction);
    const std::map<DMFunctionHandle, ZefSpsTextLayout>& getEntries() const { return m_records; }

    const std::vector<ISO639Code::Language>& getDisplayedLanguages() const { return m_languages; }
    // Reads the languages the project displays once, through the host's language settings;
    // without them the list stays empty and is asked for again next time.
    void readDisplayedLanguages(unsigned long ulDatabaseId);

    // Places the texts of every stored function that still exists, each text in its own
    // transaction.
    void applyToSpsTexts();

    // The column width w of PLC texts (project parameter 1273, a text size code).
    static double getColumnWidth();
    // Half the text height h of PLC texts.
    static double getHalfTextHeight();

protected:
    ZefSpsInfoFormatManager();

private:
    void applyTo(const DMFunctionHandle& hFunction, ZefSpsTextLayout& data, double dColumnWidth, int iLanguageMode);

    std::map<DMFunctionHandle, ZefSpsTextLayout> m_records;
    std::vector<ISO639Code::Language> m_languages;
    bool m_bLanguagesRead = false;

    static ZefSpsInfoFormatManager* sm_pInstance;
};
