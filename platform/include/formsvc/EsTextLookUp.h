#pragma once
// The host's text look-up: texts that users picked for a property, offered again in the
// editor's choice lists. Kept per property for the life of the process.
#include <corekit/EMultiLangString.h>
#include <objhandles/DMHandleBase.h>

#include <vector>

class EsTextLookUp {
public:
    // Registers a text of a property, as used by an object; a text already known is kept once.
    static void setText(unsigned short uPropId, const EMultiLangString& text, const DMHandleBase& hObject);
    // The registered texts of a property in order of registration.
    static std::vector<EMultiLangString> getTexts(unsigned short uPropId);
    static void clear();
};
