#pragma once
// IV5LanguageTool: the host interface "V5LanguageTool". It knows the language of the running
// import and converts texts of the old generation. Every object the host hands out is a view
// over one shared state, so a language set through one tool is seen by all.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

class EMultiLangString;

class IV5LanguageTool : public IAfInterface {
public:
    ~IV5LanguageTool() override = default;

    // The language of the request (a locale text such as "de_DE").
    virtual void setLanguage(const EString& language) = 0;
    // Converts one line or field of an old file in place.
    virtual void convertLine(EString& text) = 0;
    // Converts an old text into a multi-language text. A text without the language marker
    // (character 31) becomes one entry without language; otherwise each segment
    // "<31><letter><LF><text>" (segments separated by one LF) goes to the language of its letter.
    virtual void convertToMultiLang(const EString& oldText, EMultiLangString& out) = 0;
    // Status of the last conversion: 0 when it went well, else a severity 1, 2, 4 or 5.
    virtual int getLastStatus() = 0;
    // The locale text of an old language letter ('D' "de_DE", 'E' "en_US", ...; any other
    // letter "yy_XX"); false for the character 0.
    virtual bool convertLanguageLetter(wchar_t letter, EString& out) = 0;
};
