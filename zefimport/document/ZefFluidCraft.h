#pragma once
// The fluid-power crafts of the old generation and the component types that belong to them:
// hydraulics (180, 181 and its graphic symbols 250), pneumatics (184, 185, 251), cooling (192,
// 193, 253) and lubrication (188, 189, 252). A craft is the value of a function's property
// 20466 (2 hydraulics, 3 pneumatics, 4 cooling, 5 lubrication; 0 for none), and each craft has a
// user setting that names it in front of device tags and fluid page names.

#include <corekit/EString.h>

class ZefFluidCraft {
public:
    // The craft of an old component type; 0 for a type of no craft.
    static int ofComponentType(int iType);
    // True for the component types of a craft.
    static bool isFluidComponentType(int iType) { return ofComponentType(iType) != 0; }
    // True for the first component type of a craft (180, 184, 188, 192): the main device of a
    // fluid group, whose next type is its other part.
    static bool isMainComponentType(int iType);
    // True for the purely graphic component types: the crafts' graphic symbols (250 to 253) and
    // the plain graphic symbol 254.
    static bool isGraphicComponentType(int iType);
    // The component type of a craft's graphic symbols (250 to 253); 254, a plain graphic
    // symbol, for a value that is no craft.
    static int graphicComponentTypeOf(long lCraft);
    // The user's text of a craft ("USER.V5ZefImport.FluidImport.CraftString…"); empty for a
    // value that is no craft or when the setting is empty.
    static EString craftText(int iCraft);
};
