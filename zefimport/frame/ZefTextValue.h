#pragma once
// The value an old parameter or field text holds, read the way the host reads numbers and
// flags (leading number, '.' as decimal separator); the type's zero when the text holds none.

#include <corekit/EString.h>

template <class T> T valueOfText(const EString& text)
{
    T value{};
    text.get(value);
    return value;
}
