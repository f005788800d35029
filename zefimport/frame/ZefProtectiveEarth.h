#pragma once
// How an old text names protective earth: the letters "PE" (upper case) or the old
// generation's protective-earth sign, the private-use character U+E001. Plug pins, the
// visible tags and potential texts of device end terminals all ask the same.

#include <corekit/EString.h>

class ZefProtectiveEarth {
public:
    // True when the text holds "PE" or the protective-earth sign anywhere.
    static bool isNamedIn(const EString& text);
};
