#pragma once
// Units of measurement for display.

class EUnitConverter {
public:
    // The display unit of a unit setting: the setting's value itself.
    static int getDisplayUnit(int unit) { return unit; }
};
