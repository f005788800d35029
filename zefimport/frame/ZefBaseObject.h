#pragma once

#include <corekit/EObject.h>
#include <corekit/EString.h>
#include <corekit/ETime.h>

class EMultiLangString;
class EPropDescr;
class EPropertyDef;
class IV5LanguageTool;
class ZefEntry;

// Root of every imported object of the old generation (components, documents, project,
// parameters, symbols, cable and plug definitions). It takes records through addEntry and
// holds the one language tool that the open reader registered.
class ZefBaseObject : public EObject {
public:
    // Takes one record; true when the object used it.
    virtual bool addEntry(ZefEntry& entry) = 0;

    bool isImported() const { return m_bImported; }
    void markAsImported() { m_bImported = true; }

    // The host property and its definition for an old property number (the property map);
    // the first argument does not change the result.
    bool getZefPropertyDef(unsigned short value, int oldPropertyNumber, EPropertyDef& def, EPropDescr& descr) const;

    // The language tool slot: the first reader that opens a file fills it and empties it
    // again when it closes the file; a second tool is not stored while one is.
    static void registerLanguageTool(IV5LanguageTool* tool);
    static void unregisterLanguageTool(IV5LanguageTool* tool);
    static IV5LanguageTool* getLanguageTool() { return m_pIV5LanguageTool; }

    // Converts an old text into a multi-language text through the registered tool and raises
    // the import's severity by the tool's status of that conversion (answered). Without a
    // tool the output stays untouched and 0 is answered.
    static int convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out);

    // An old time stamp "YYYYMMDDhhmmss"; a day of 00 becomes 1. A text of any other length
    // gives the default (invalid) time.
    static ETime convV5TimeToETime(const EString& text);

    // Old component types 100 to 149 are terminals or pins; 112, 121 and 133 to 138 pins.
    static bool checkBtFlagForTerminalOrPin(int componentType);
    static bool checkBtFlagForPin(int componentType);

protected:
    ZefBaseObject() = default;
    ZefBaseObject(const ZefBaseObject& other) : EObject(other), m_bImported(other.m_bImported) {}
    ZefBaseObject& operator=(const ZefBaseObject& other)
    {
        m_bImported = other.m_bImported;
        return *this;
    }
    ~ZefBaseObject() override;

private:
    bool m_bImported = false;

    static IV5LanguageTool* m_pIV5LanguageTool; // not owned
};
