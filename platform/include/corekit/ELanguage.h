#pragma once
// The host's current language; en_US unless a test or the host sets another.

#include <corekit/ISO639Code.h>

class ELanguage {
public:
    static ISO639Code::Language getLangISO();
    static void setLangISO(ISO639Code::Language code);
    static void reset();
};
