#pragma once

#include "frame/ZefBaseParam.h"

#include <map>
#include <memory>
#include <vector>

class DMSettingNodeHandle;
class IXTrSettings;
struct ZefProjectParamConversionRow;
template <class T> class AfInterfaceSmartPtr;

// The old project parameters ("projekt.v5s") and their conversion into the settings
// of a new project: plain settings of the project's settings node, scheme settings of
// the project and its layer table. import walks the parameters in ascending number;
// a number with conversion rows of its own is converted by them, every other number
// by the mapping-driven import of the base.
class ZefProjektParam : public ZefBaseParam {
public:
    ZefProjektParam();
    ZefProjektParam(const ZefProjektParam& other);
    ZefProjektParam& operator=(const ZefProjektParam& other);
    ~ZefProjektParam() override;

    EString getClassName() const override { return L"ZefProjektParam"; }

    static ZefProjektParam* createObject();

    // Converts the parameters into the settings of the project with that database id.
    // False only when the project's settings node cannot be had.
    bool import(unsigned long databaseId);

    bool existSetting(const EString& key) override;
    std::uint16_t getType(const EString& key) override;
    void setBoolSetting(const EString& key, bool value) override;
    void setIntSetting(const EString& key, int value) override;
    void setUIntSetting(const EString& key, unsigned value) override;
    void setLongSetting(const EString& key, int value) override;
    void setULongSetting(const EString& key, unsigned value) override;
    void setDoubleSetting(const EString& key, double value) override;
    void setStringSetting(const EString& key, const EString& value) override;
    void setLayerVisibility(const EString& key, bool visible) override;
    void setLayerTextSize(const EString& key, int size) override;
    void setSchemeBoolSetting(const EString& scheme, const EString& setting, bool value) override;
    void setSchemeStringSetting(const EString& scheme, const EString& setting, const EString& value) override;
    double getDoubleSetting(const EString& key) override;
    virtual void setSchemeIntSetting(const EString& scheme, const EString& setting, int value);
    virtual void setSchemeUIntSetting(const EString& scheme, const EString& setting, int value);

    unsigned long getDatabaseId() const { return m_ulDatabaseId; }
    bool hasSettingNode() const { return m_pSettingNode != nullptr; }
    const std::map<EString, EString>& getFormMapping() const { return m_formMapping; }

private:
    void setSchemePreSelCables(const EString& scheme, const EString& setting, const EString& value);
    void mapV5FormToT6Form(const EString& oldName, EString& newName) const;

    void convertRow(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertSpecial(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void writeValue(const ZefProjectParamConversionRow& row, const EString& key, int intValue, const EString& textValue,
                    double doubleValue);
    void setLayerIdVisibility(short layerId, bool visible);
    long readLongSetting(const EString& key);
    int readIntSetting(const EString& key);
    EString textOf(int number) const;
    bool hasParam(int number) const { return find(number) != nullptr; }
    void convertWireNumbering(const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void handLanguageList(bool first, std::vector<EString> list);

    unsigned long m_ulDatabaseId;
    DMSettingNodeHandle* m_pSettingNode;
    std::map<EString, EString> m_formMapping;

    // Live only while import runs.
    IXTrSettings* m_pTrSettings = nullptr;
    std::vector<EString> m_languageList;
    EString m_schemeDescription;
};
