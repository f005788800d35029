/*
 * Gives access to the settings below one node of the dotted key tree. Each call joins the node and
 * the given name into a full key and hands it to ESettings, so nothing is cached here and changes
 * made elsewhere show at once.
 */
#include <confstore/ESNodeHandle.h>

#include <confstore/ESettings.h>

EString ESNodeHandle::getKey(const EString& name) const
{
    if (m_node.empty())
        return name;
    // An empty name addresses the node's own setting, without a trailing dot.
    if (name.empty())
        return m_node;
    return m_node + L"." + name;
}

bool ESNodeHandle::isValid() const
{
    // A node needs no setting of its own if some key lies below it. The added dot keeps node "A.B"
    // from matching "A.BC".
    return ESettings::existSetting(m_node, true) || !ESettings::getKeys(m_node + L".").empty();
}

bool ESNodeHandle::existSetting(const EString& name) const { return ESettings::existSetting(getKey(name), true); }

int ESNodeHandle::getCountOfDefaults(const EString& name) const { return ESettings::getCountOfDefaults(getKey(name)); }
int ESNodeHandle::getCountOfValues(const EString& name) const { return ESettings::getCountOfValues(getKey(name)); }

EString ESNodeHandle::getStringSetting(const EString& name, int index) const
{
    return ESettings::getStringSetting(getKey(name), index);
}

EString ESNodeHandle::getStringDefault(const EString& name, int index) const
{
    return ESettings::getStringDefault(getKey(name), index);
}

bool ESNodeHandle::getBoolSetting(const EString& name, int index) const
{
    return ESettings::getBoolSetting(getKey(name), index);
}

int ESNodeHandle::getIntSetting(const EString& name, int index) const
{
    return ESettings::getIntSetting(getKey(name), index);
}

double ESNodeHandle::getDoubleSetting(const EString& name, int index) const
{
    return ESettings::getDoubleSetting(getKey(name), index);
}

bool ESNodeHandle::setStringSetting(const EString& name, int index, const EString& value)
{
    // ESettings takes the value before the index, the reverse of the order here.
    return ESettings::setStringSetting(getKey(name), value, index);
}

bool ESNodeHandle::setBoolSetting(const EString& name, int index, bool value)
{
    return ESettings::setBoolSetting(getKey(name), value, index);
}
