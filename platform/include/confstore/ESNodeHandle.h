#pragma once
// A handle on one node of the settings tree; the lists of the node are named relative to it
// ("COMPANY.ZefImport.PropertyMapping" + "V5TOQ7PROPID"). A node without settings is not
// valid and reads as empty.

#include <corekit/EString.h>

class ESNodeHandle {
public:
    explicit ESNodeHandle(const EString& nodeName) : m_node(nodeName) {}

    const EString& getName() const { return m_node; }
    bool isValid() const;
    bool existSetting(const EString& name) const;
    EString getKey(const EString& name) const;

    int getCountOfDefaults(const EString& name) const;
    int getCountOfValues(const EString& name) const;
    EString getStringSetting(const EString& name, int index = 0) const;
    EString getStringDefault(const EString& name, int index = 0) const;
    bool getBoolSetting(const EString& name, int index = 0) const;
    int getIntSetting(const EString& name, int index = 0) const;
    double getDoubleSetting(const EString& name, int index = 0) const;
    bool setStringSetting(const EString& name, int index, const EString& value);
    bool setBoolSetting(const EString& name, int index, bool value);

private:
    EString m_node;
};
