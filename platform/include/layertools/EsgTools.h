#pragma once
// Default layers of the host: every project's layer table holds the layer ids 1 to 999.

#include <corekit/EString.h>

class EsgTools {
public:
    // The id of a default layer named by its key ("VEMORA460") or by its number as text
    // ("460"); 0 when the text names no layer (ids run from 1 to 999).
    static short getDefaultLayerId(const EString& layerKey);
};
