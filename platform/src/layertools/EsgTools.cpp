/*
 * Turns a layer key of one to three digits, with or without a leading VEMORA in any case, into a
 * layer id: "vemora012" gives 12 if that is a layer id, and anything unusable gives 0.
 */
#include <layertools/EsgTools.h>

#include <layertools/EsgLayerTable.h>

short EsgTools::getDefaultLayerId(const EString& layerKey)
{
    EString digits = layerKey;
    digits.trim();
    if (digits.upper().startsWith(L"VEMORA"))
        digits = digits.mid(6);
    if (digits.isEmpty() || digits.getLength() > 3)
        return 0;
    int id = 0;
    for (int i = 0; i < digits.getLength(); ++i) {
        if (!EString::isDigit(digits.charAt(i)))
            return 0;
        id = id * 10 + (digits.charAt(i) - L'0');
    }
    return EsgLayerTable::isLayerId(static_cast<short>(id)) ? static_cast<short>(id) : 0;
}
