#pragma once
#include <cstddef>

// Form files tell by their extension which document they are: "nt" or "sk" followed by a
// letter of a form of one old page type, "exp" a plot frame. The host names a form by its
// document type, a host page type (255 for a plot frame).

// The third letter of a form file's extension and the old page type of the form.
struct ZefFormLetterRow {
    wchar_t letter;
    int oldType;
};

extern const ZefFormLetterRow g_zefFormLetterTable[];
extern const std::size_t g_zefFormLetterTableSize;

// The extension a form of a host document type is read from (several types share one).
struct ZefFormExtensionRow {
    unsigned char documentType;
    const wchar_t* extension;
};

extern const ZefFormExtensionRow g_zefFormExtensionTable[];
extern const std::size_t g_zefFormExtensionTableSize;

// A terminal diagram's form also serves the plug diagram, a terminal connection diagram's the
// plug connection diagram, a terminal-strip overview's the plug overview: the second type of a
// document type, 0 for the others.
unsigned char zefCompanionFormType(unsigned char documentType);
