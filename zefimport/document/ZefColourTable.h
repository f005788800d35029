#pragma once
// The colour table of the new project (setting node "ConnectionSettingsGui"): the colour codes
// of wires ("ColorCode": the user's values, else the installation's defaults) and the names
// shown for them ("ColorName"). Cables and connection designations look their colours up here.

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

class ZefColourTable {
public:
    // The text of a colour in the project's language, as the host's language settings
    // ("IXTrSettings") give it; the text without language when the host cannot say.
    static EString textInProjectLanguage(const EMultiLangString& colour, unsigned long ulDatabaseId,
                                         const EString& source, int iLine);
    // Looks a colour code up (line feeds do not count); when the table lists it, the colour
    // becomes the name of that code and the answer is true.
    static bool nameListedColour(unsigned long ulDatabaseId, const EString& code, const EMultiLangString& colour);
};
