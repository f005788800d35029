#pragma once
// Language codes of multi-language texts. 0 means "text without language information".

#include <corekit/EString.h>

#include <cstdint>

class ISO639Code {
public:
    typedef std::uint16_t Language;
    static constexpr Language None = 0;

    // Locale text ("de_DE") of a code, "" for 0 and for codes not in the table.
    static EString toLocale(Language code);
    // Code of a locale text, 0 when the table has none (also for "yy_XX").
    static Language fromLocale(const EString& locale);
    // Whether the code is 0 or in the table.
    static bool isKnown(Language code);
};
