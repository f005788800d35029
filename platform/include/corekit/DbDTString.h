#pragma once
// Text list helpers.

#include <corekit/EString.h>

#include <vector>

class DbDTString {
public:
    // Sorts ascending by character code (an ordinary, not stable, sort).
    static void sortEStrings(std::vector<EString>& texts);
};
