#pragma once
// Groups of old component types (value 3 of record 850) that more than one part of the import
// asks about. 150 to 154 and 255 are the special types; 254 is the plain graphic symbol.

class ZefComponentType {
public:
    // The special types: 150 to 154 and 255.
    static constexpr bool isSpecial(int iType) { return (iType >= 150 && iType <= 154) || iType == 255; }
    // 151, 152 and 154: a device drawn as symbols cross-referenced in pairs, 152 being the
    // partner of 151 and 154.
    static constexpr bool isPairCrossReference(int iType) { return iType == 151 || iType == 152 || iType == 154; }
    // The types besides 0 to 51 that parts of a multi-part device have (the table of
    // MultiPartComponentList): 151, 152, 154, 254 and 255. A pair cross-reference type or 254
    // comes first; 254 or 255 follow it.
    static constexpr bool isMultiPartSpecial(int iType)
    {
        return isPairCrossReference(iType) || iType == 254 || iType == 255;
    }
};
