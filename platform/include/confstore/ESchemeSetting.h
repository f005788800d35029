#pragma once
// Reads and writes the settings of one named scheme of a scheme path. The base keeps its
// schemes in the global settings tree under "<path>.<scheme>.<key>"; a project's schemes
// override the three storage hooks to keep them in the project database.

#include <corekit/EString.h>

class ESchemeSetting {
public:
    ESchemeSetting() = default;
    explicit ESchemeSetting(const EString& path) : m_path(path) {}
    virtual ~ESchemeSetting() = default;

    void setPath(const EString& path) { m_path = path; }
    const EString& getPath() const { return m_path; }
    // Chooses the scheme that later reads and writes use.
    virtual bool setScheme(const EString& scheme);
    const EString& getScheme() const { return m_scheme; }

    // Number of values of the key in the scheme, 0 when absent.
    int countSetting(const EString& key) const { return countValues(key); }

    bool getBoolSetting(const EString& key, int index = 0) const;
    int getIntSetting(const EString& key, int index = 0) const;
    unsigned getUIntSetting(const EString& key, int index = 0) const;
    double getDoubleSetting(const EString& key, int index = 0) const;
    EString getStringSetting(const EString& key, int index = 0) const;

    bool setBoolSetting(const EString& key, bool value, int index = 0);
    bool setIntSetting(const EString& key, int value, int index = 0);
    bool setUIntSetting(const EString& key, unsigned value, int index = 0);
    bool setLongSetting(const EString& key, long value, int index = 0);
    bool setDoubleSetting(const EString& key, double value, int index = 0);
    bool setStringSetting(const EString& key, const EString& value, int index = 0);

protected:
    // Storage hooks. type is an ESettings::Type code.
    virtual int countValues(const EString& key) const;
    virtual EString readValue(const EString& key, int index) const;
    virtual bool writeValue(const EString& key, const EString& text, int index, unsigned short type);

    EString m_path;
    EString m_scheme;
};
