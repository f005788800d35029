#pragma once
// The host's text look-up: texts that users picked for a property, offered again in the
// editor's choice lists. Kept per database and property while the database is open.
#include <corekit/EMultiLangString.h>
#include <objhandles/DMHandleBase.h>

class EsTextLookUp {
public:
    // Registers a text of a property, as used by an object (in the object's database); a text
    // already known there is kept once.
    static void setText(unsigned short uPropId, const EMultiLangString& text, const DMHandleBase& hObject);
};
