#pragma once

#include "frame/ZefMessages.h"
#include "frame/ZEFPARAMDATA.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EString.h>

#include <cstdint>
#include <map>
#include <set>

class ZefEntry;

// Old numbered parameters: records whose record number is the parameter number and
// whose first field is the value. The mapping list "PROJECT_SETTINGS" of the company
// settings says which host setting each number becomes and with which type; Import
// writes one parameter through the virtual setters, which write the global settings
// tree here and the settings of one project in ZefProjektParam.
class ZefBaseParam : public ZefBaseObject {
public:
    ~ZefBaseParam() override;

    EString getClassName() const override { return L"ZefBaseParam"; }

    // Takes every record as a parameter (its number, its value) and keeps its value by the one
    // row of the table until the conversion takes it.
    bool addEntry(ZefEntry& entry) override;
    // What a parameter file's reader does with its records: every parameter is written by what
    // converts it, or read by its number where it applies; the rest is named.
    static const ZefReaderTable s_readerTable;
    virtual bool testVersion(const EString& version);
    virtual bool existSetting(const EString& key);
    virtual std::uint16_t getType(const EString& key);
    virtual void setBoolSetting(const EString& key, bool value);
    virtual void setIntSetting(const EString& key, int value);
    virtual void setUIntSetting(const EString& key, unsigned value);
    virtual void setLongSetting(const EString& key, int value);
    virtual void setULongSetting(const EString& key, unsigned value);
    virtual void setDoubleSetting(const EString& key, double value);
    virtual void setStringSetting(const EString& key, const EString& value);
    virtual void setLayerVisibility(const EString& key, bool visible);
    virtual void setLayerTextSize(const EString& key, int size);
    virtual void setSchemeBoolSetting(const EString& scheme, const EString& setting, bool value);
    virtual void setSchemeStringSetting(const EString& scheme, const EString& setting, const EString& value);
    virtual double getDoubleSetting(const EString& key);

    const std::map<int, ZEFPARAMDATA>& getSettings() const { return m_settings; }
    // Stores a copy under a number that is not yet present (true); false otherwise.
    bool add(int number, const ZEFPARAMDATA& data);
    void clearSettingList();
    // Reads the mapping list of that name; true when it holds at least one value.
    bool fillParamList(const wchar_t* listName);
    // Writes one parameter into its mapped target; always true.
    bool Import(int number, const ZEFPARAMDATA& data);

    bool checkSettingMapping(const ZEFPARAMDATA& data);
    bool splitSchemaSettingTarget(const EString& target, EString& scheme, EString& setting);
    void specialTreatment(int number);
    void outputSettingMissingMessage(const ZEFPARAMDATA& data);
    void outputTypeWrongMessage(const ZEFPARAMDATA& data, std::uint16_t hostType, std::uint16_t mappedType);

    // Value of a parameter: true when the number is present (whatever the conversion
    // gave); false with the output untouched when it is missing. A number or flag that the
    // parameter's text does not hold counts as missing (holdsNumber).
    bool getValue(int number, bool& out) const;
    bool getValue(int number, int& out) const;
    bool getValue(int number, double& out) const;
    bool getValue(int number, EString& out) const;
    // Names the value of the parameter of that number, with the place of its record, as not
    // converted for the reason given; nothing when the parameter is missing.
    void nameNotConverted(int number, ZefTextNumber<0> reason) const;

protected:
    ZefBaseParam();
    ZefBaseParam(const ZefBaseParam& other);
    ZefBaseParam& operator=(const ZefBaseParam& other);

    // The entry of a number, or null.
    const ZEFPARAMDATA* find(int number) const;
    // find, with the debug trace for a number that is not there
    const ZEFPARAMDATA* findTraced(int number) const;
    // Shows a text of module "ZefImport" with its values through the reader's channel; the same
    // text with the same values again is summed up (ZefMessageTally).
    template <int N, class... Values>
    static void outputReaderNote(ZefToldText<N, ZefTold::Note> text, const Values&... values)
    {
        ZefMessages::tell(text, values...);
    }
    // Whether the text of the parameter of that number holds a number or a flag, as the host
    // reads one (a leading number, "true" or "false"). A text that holds none is named once, with
    // the record's place, and whatever would read the number from it keeps its value as if the
    // parameter were missing. An empty text holds one: the number conversion reads it as 0 (what
    // the reader preset), as a parameter written without a value always read.
    bool holdsNumber(int number, const EString& text) const;
    // Names TEXT, the value of the parameter of that number, as not converted for the reason given.
    void nameValue(int number, const EString& text, ZefTextNumber<0> reason) const;
    // Names it with MESSAGE (record, value, owner and REASON): NotConvertedBecause, or
    // RestNotConverted for a value of which a part is taken.
    void nameValue(int number, const EString& text, ZefToldText<4, ZefTold::Note> message, const EString& reason) const;

    std::map<int, ZEFPARAMDATA> m_settings;
    // The values of the parameter records as read, until the conversion takes them.
    ZefRecordsRead m_recordsRead;
    // Where each parameter was read (the last record of its number).
    std::map<int, ZefRecordPlace> m_places;
    // The parameters named as holding no number or one beyond a whole number, each named once.
    mutable std::set<int> m_namedNumbers;
    // The values of the languages 1461 to 1475 as read, before their first letter was converted.
    std::map<int, EString> m_languageLetters;

private:
    // The steps of Import by the mapped type.
    void importPlainSetting(const ZEFPARAMDATA& data);
    void importSchemeSetting(const ZEFPARAMDATA& data);
    void importDoubleSign(const ZEFPARAMDATA& data);
    void importLayerTextSize(const ZEFPARAMDATA& data);
};
