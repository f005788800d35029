#pragma once
// The value a text holds, read with EString::get; the type's zero when the text holds none.

#include <corekit/EString.h>

template <class T> T textValueOf(const EString& text)
{
    T value{};
    text.get(value);
    return value;
}
