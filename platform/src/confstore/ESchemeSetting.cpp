/*
 * Reads and writes settings that exist once per scheme, under the key path.scheme.key in
 * ESettings. Typed getters parse the text that readValue returns, and typed setters turn their
 * value into text for writeValue. The scheme is part of each key built, so setScheme redirects all
 * later calls.
 */
#include <confstore/ESchemeSetting.h>

#include <confstore/ESettings.h>
#include <corekit/ETextValue.h>

namespace {
EString schemeKey(const EString& path, const EString& scheme, const EString& key)
{
    return path + L"." + scheme + L"." + key;
}
} // namespace

bool ESchemeSetting::setScheme(const EString& scheme)
{
    // The name is not checked against existing settings, so an unknown scheme is accepted and its
    // reads find nothing until something is written.
    m_scheme = scheme;
    return true;
}

int ESchemeSetting::countValues(const EString& key) const
{
    // Counts stored values only; a setting that has just defaults gives 0 although readValue
    // returns those defaults.
    return ESettings::getCountOfValues(schemeKey(m_path, m_scheme, key));
}

EString ESchemeSetting::readValue(const EString& key, int index) const
{
    return ESettings::getStringSetting(schemeKey(m_path, m_scheme, key), index);
}

bool ESchemeSetting::writeValue(const EString& key, const EString& text, int index, unsigned short type)
{
    const EString full = schemeKey(m_path, m_scheme, key);
    // A new key is defined with the caller's type first, because setStringSetting would create it
    // as a string. An existing key keeps its type, even when a setter of another type writes to
    // it.
    if (!ESettings::existSetting(full, true))
        ESettings::defineSetting(full, type, {});
    return ESettings::setStringSetting(full, text, index);
}

bool ESchemeSetting::getBoolSetting(const EString& key, int index) const
{
    return textValueOf<bool>(readValue(key, index));
}

int ESchemeSetting::getIntSetting(const EString& key, int index) const
{
    return textValueOf<int>(readValue(key, index));
}

unsigned ESchemeSetting::getUIntSetting(const EString& key, int index) const
{
    return textValueOf<unsigned>(readValue(key, index));
}

double ESchemeSetting::getDoubleSetting(const EString& key, int index) const
{
    return textValueOf<double>(readValue(key, index));
}

EString ESchemeSetting::getStringSetting(const EString& key, int index) const { return readValue(key, index); }

bool ESchemeSetting::setBoolSetting(const EString& key, bool value, int index)
{
    return writeValue(key, EString().set(value), index, ESettings::TypeBool);
}
bool ESchemeSetting::setIntSetting(const EString& key, int value, int index)
{
    return writeValue(key, EString().set(value), index, ESettings::TypeInt);
}
bool ESchemeSetting::setUIntSetting(const EString& key, unsigned value, int index)
{
    return writeValue(key, EString().set(value), index, ESettings::TypeUInt);
}
bool ESchemeSetting::setLongSetting(const EString& key, long value, int index)
{
    return writeValue(key, EString().set(value), index, ESettings::TypeLong);
}
bool ESchemeSetting::setDoubleSetting(const EString& key, double value, int index)
{
    return writeValue(key, EString().set(value), index, ESettings::TypeDouble);
}
bool ESchemeSetting::setStringSetting(const EString& key, const EString& value, int index)
{
    return writeValue(key, value, index, ESettings::TypeString);
}
