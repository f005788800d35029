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

    static std::unique_ptr<ZefProjektParam> createObject();

    // Converts the parameters into the settings of the project with that database id;
    // projectHasFluid tells whether the project import found fluid devices in the old project
    // (its fluid wire numbering is converted only then). False only when the project's
    // settings node cannot be had.
    bool import(unsigned long databaseId, bool projectHasFluid);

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

    // What a conversion row computes from the text: a number, a text and a double.
    struct RowValue {
        long long number = 0;
        EString text;
        double dbl = 0.0;
    };
    using SpecialConversion = void (ZefProjektParam::*)(int number, const ZEFPARAMDATA& data,
                                                        const ZefProjectParamConversionRow& row);

    void convertRow(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    bool convertWithoutValue(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    bool computeRowValue(int number, const EString& text, const ZefProjectParamConversionRow& row,
                         RowValue& value) const;
    void convertSpecial(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    // The conversions of their own, one per special code of the conversion table.
    void convertContactorDisplayBitMask(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertContactBits2And19(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertContactBits22And23(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertContactBits20And21(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertContactBits3And24(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertContactTableSize(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertTableHeadings(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertCrossReferenceBlock(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertPageCounting(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertFuncTextReplace(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertShieldName(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertUnitOfCableLength(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertElectricalWireUnit(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertWireCrossSection(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertOwnTargetCount(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertFirstLanguageList(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    // Names the value of a language 1461 to 1475 that gave no language (LANGUAGE, what its first
    // letter became), or whose letters after the first are left out.
    void nameLanguageLetter(int number, const EString& language) const;
    void convertSecondLanguageList(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void convertWireNumbering(int number, const ZEFPARAMDATA& data, const ZefProjectParamConversionRow& row);
    void chooseMaskBit(const EString& key, const EString& text, int bitForOne, int bitForTwo);
    void followMaskBits(const EString& key, const EString& text, int sourceA, int targetA, int sourceB, int targetB);
    void writeValue(const ZefProjectParamConversionRow& row, const EString& key, int intValue, const EString& textValue,
                    double doubleValue);
    void setLayerIdVisibility(short layerId, bool visible);
    long readLongSetting(const EString& key);
    int readIntSetting(const EString& key);
    EString textOf(int number) const;
    // Names each parameter read that nothing converts and the import does not read by its number
    // (once; the conversion ends the reading of the parameters).
    void nameParametersNotConverted();
    bool hasParam(int number) const { return find(number) != nullptr; }
    // Whether a row of its own or the mapping list converts the parameter into a setting.
    bool isConverted(int number, const ZEFPARAMDATA& data) const;
    // Whether one of the rows [first, first + count) reads a number from the parameter's text.
    static bool readsANumber(int first, int count);
    // Whether the file holds a parameter of the first language list (1461 to 1475).
    bool hasFirstLanguageList() const;
    void handLanguageList(bool first, std::vector<EString> list);

    unsigned long m_ulDatabaseId;
    std::unique_ptr<DMSettingNodeHandle> m_pSettingNode;
    std::map<EString, EString> m_formMapping;

    // Live only while import runs.
    bool m_bProjectHasFluid = false;
    IXTrSettings* m_pTrSettings = nullptr;
    std::vector<EString> m_languageList;
    bool m_firstListHanded = false;
    EString m_schemeDescription;
};
