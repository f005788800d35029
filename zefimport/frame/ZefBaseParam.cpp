/*
 * Collects the numbered parameters of an old project and writes them into host settings. addEntry
 * stores each record's text and rewrites a few numbers at once, fillParamList adds a setting type
 * and a target to the same map entries, and Import converts one entry by its type. The getValue
 * overloads serve code that reads a parameter directly by its number. Text that should be a number
 * but is not is reported once per parameter, with the file and line kept when the record was read.
 */
#include "frame/ZefBaseParam.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTextValue.h"
#include "frame/ZefTrace.h"

#include <confstore/ESNodeHandle.h>
#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <corekit/EStringTokenizer.h>
#include <services/IV5LanguageTool.h>

#include <limits>

namespace {

const wchar_t* const kSource = L"ZefBaseParam";

// Setting types of the mapping list.
enum : std::uint16_t {
    // The values 1 to 7 are compared with the type the host reports for a setting, so they must
    // equal the host's own type numbers. The values from 11 up are not compared with it; they
    // select a special way of writing.
    kTypeBool = 1,
    kTypeInt = 2,
    kTypeUInt = 3,
    kTypeLong = 4,
    kTypeULong = 5,
    kTypeDouble = 6,
    kTypeString = 7,
    kTypeSchemeBool = 11,
    kTypeSchemeString = 17,
    kTypeDoubleSign = 20,
    kTypeLayerVisibility = 21,
    kTypeLayerTextSize = 22
};

// One row spans the record numbers from -2147483647 up, which is why addEntry can pass s_aRows[0]
// without searching for a row.
constexpr ZefReaderRow s_aRows[] = {
    written(-2147483647, 2147483647)
        .toEnd()
        .naming(ZefNotConverted::What::ParameterValue)
        .note("a parameter: converted into a setting of the new project by its conversion rows or by the company's "
              "mapping list, or read by its number where it applies (ZefOldParameter::isReadByNumber); taken when "
              "the parameters are converted, and one that neither converts nor reads is named"),
};

} // namespace

const ZefReaderTable ZefBaseParam::s_readerTable("ZefBaseParam", s_aRows);

ZefBaseParam::ZefBaseParam() = default;

ZefBaseParam::ZefBaseParam(const ZefBaseParam& other)
    : ZefBaseObject(other), m_settings(other.m_settings), m_recordsRead(other.m_recordsRead), m_places(other.m_places),
      m_namedNumbers(other.m_namedNumbers), m_languageLetters(other.m_languageLetters)
{}

ZefBaseParam& ZefBaseParam::operator=(const ZefBaseParam& other)
{
    if (this != &other) {
        ZefBaseObject::operator=(other);
        m_settings = other.m_settings;
        m_recordsRead = other.m_recordsRead;
        m_places = other.m_places;
        m_namedNumbers = other.m_namedNumbers;
        m_languageLetters = other.m_languageLetters;
    }
    return *this;
}

ZefBaseParam::~ZefBaseParam() = default;

// The pointer leads into m_settings and dangles once the entry is erased, which fillParamList does
// for some targets and clearSettingList for the whole map.
const ZEFPARAMDATA* ZefBaseParam::find(int number) const
{
    auto it = m_settings.find(number);
    return it == m_settings.end() ? nullptr : &it->second;
}

bool ZefBaseParam::addEntry(ZefEntry& entry)
{
    const int number = entry.getRecordNumber();
    // The value is the text as written: a separator in it (a decimal comma of a cross section or
    // wire count, a comma of a text) does not cut it.
    const EString value = entry.getTextFrom(0);
    m_recordsRead.keep(entry, s_aRows[0]);
    // A repeated number replaces its place just as it replaces its value, so a message points at
    // the record whose text is in force.
    m_places[number] = ZefRecordPlace::of(entry);
    auto it = m_settings.find(number);
    if (it == m_settings.end())
        m_settings.emplace(number, ZEFPARAMDATA(0, value, EString()));
    else
        it->second.value = value; // type and target of the mapping stay
    // This has to follow the store, because it rewrites the text inside the map entry.
    specialTreatment(number);
    return true;
}

// Turns the raw text of certain numbers into the form the settings need. It must run just once per
// stored text, since a second run would take the result for raw input: for 1268, "1" becomes "2",
// and another run would make that "2.5". Without a registered language tool no number is
// rewritten, not even those whose conversion does not use the tool.
void ZefBaseParam::specialTreatment(int number)
{
    IV5LanguageTool* pTool = ZefBaseObject::getLanguageTool();
    if (!pTool)
        return;
    auto it = m_settings.find(number);
    if (it == m_settings.end())
        return;
    EString& value = it->second.value;

    if (number == 2195) {
        if (value == L"0")
            value = L"Black";
        else if (value == L"1")
            value = L"Gray";
        else if (value == L"2")
            value = L"White";
    } else if (number == 1268) {
        // Starting at 0 sends text without a number to the default branch, which leaves the value
        // as it was; so does an index outside 1 to 4.
        int size = 0;
        value.get(size);
        switch (size) {
        case 1:
            value = L"2";
            break;
        case 2:
            value = L"2.5";
            break;
        case 3:
            value = L"4";
            break;
        case 4:
            value = L"5";
            break;
        default:
            break;
        }
    } else if (number >= 1461 && number <= 1475) {
        if (!value.isEmpty()) {
            // The raw text is saved before the converted one replaces it. Only its first character
            // is converted.
            m_languageLetters[number] = value;
            EString converted;
            pTool->convertLanguageLetter(value.charAt(0), converted);
            value = converted;
        }
    } else if (number == 1476) {
        // Each character is one language letter. Letters the tool refuses are dropped, and the
        // others are joined in their order without a separator.
        EString joined;
        for (int i = 0; i < value.getLength(); ++i) {
            EString converted;
            if (pTool->convertLanguageLetter(value.charAt(i), converted))
                joined += converted;
        }
        if (joined.isEmpty()) {
            // The main language stands in. It is only read: a missing 1460 does not
            // become an empty parameter of the project.
            const ZEFPARAMDATA* pMain = find(ZefOldParameter::MainLanguage);
            // This helps only when 1460 was read before 1476. Its text is still the raw letter
            // here, because the conversion above starts at 1461.
            if (pMain && !pMain->value.isEmpty()) {
                EString converted;
                if (pTool->convertLanguageLetter(pMain->value.charAt(0), converted))
                    joined = converted;
            }
        }
        value = joined;
    }
}

bool ZefBaseParam::testVersion(const EString& version)
{
    // Text without a number counts as 0 and passes; 5700 passes as well, 5701 does not.
    int number = 0;
    version.get(number);
    return number <= 5700;
}

bool ZefBaseParam::existSetting(const EString& key) { return ESettings::existSetting(key, true); }

std::uint16_t ZefBaseParam::getType(const EString& key) { return ESettings::getType(key); }

void ZefBaseParam::setBoolSetting(const EString& key, bool value) { ESettings::setBoolSetting(key, value, 0); }
void ZefBaseParam::setIntSetting(const EString& key, int value) { ESettings::setIntSetting(key, value, 0); }
void ZefBaseParam::setUIntSetting(const EString& key, unsigned value) { ESettings::setUIntSetting(key, value, 0); }
void ZefBaseParam::setLongSetting(const EString& key, int value) { ESettings::setLongSetting(key, value, 0); }
void ZefBaseParam::setULongSetting(const EString& key, unsigned value) { ESettings::setULongSetting(key, value, 0); }
void ZefBaseParam::setDoubleSetting(const EString& key, double value) { ESettings::setDoubleSetting(key, value, 0); }
void ZefBaseParam::setStringSetting(const EString& key, const EString& value)
{
    ESettings::setStringSetting(key, value, 0);
}
double ZefBaseParam::getDoubleSetting(const EString& key) { return ESettings::getDoubleSetting(key, 0); }

// Import calls these four setters for the types 21, 22, 11 and 17; in this class they assert and
// write no setting.
void ZefBaseParam::setLayerVisibility(const EString&, bool) { ZEF_ASSERT(false, kSource, 164); }
void ZefBaseParam::setLayerTextSize(const EString&, int) { ZEF_ASSERT(false, kSource, 165); }
void ZefBaseParam::setSchemeBoolSetting(const EString&, const EString&, bool) { ZEF_ASSERT(false, kSource, 166); }
void ZefBaseParam::setSchemeStringSetting(const EString&, const EString&, const EString&)
{
    ZEF_ASSERT(false, kSource, 169);
}

// An existing entry is left untouched, so false means that the number was already there and the
// new data was dropped.
bool ZefBaseParam::add(int number, const ZEFPARAMDATA& data) { return m_settings.emplace(number, data).second; }

void ZefBaseParam::clearSettingList()
{
    m_settings.clear();
    m_recordsRead.forget();
    m_places.clear();
    // Clearing the named numbers lets a bad value be reported again when the object is filled
    // anew.
    m_namedNumbers.clear();
    m_languageLetters.clear();
}

bool ZefBaseParam::holdsNumber(int number, const EString& text) const
{
    // An empty text reads as the number conversion reads it (0, or what the reader preset): it
    // holds a number.
    double decimal = 0.0;
    bool flag = false;
    // Text passes if it reads as a decimal or as a flag, so "3.5" is accepted here even when a
    // whole number is wanted later.
    if (text.isEmpty() || text.get(decimal) || text.get(flag))
        return true;
    // The insert succeeds only the first time, so Import and the getValue overloads together give
    // one message for a number, however often they meet it.
    if (m_namedNumbers.insert(number).second)
        nameValue(number, text, ZefMessageId::ReasonParameterNotANumber);
    return false;
}

// Unlike holdsNumber, this reports on each call and does not mark the number as named. A number
// that is not stored gives no message.
void ZefBaseParam::nameNotConverted(int number, ZefTextNumber<0> reason) const
{
    if (const ZEFPARAMDATA* p = find(number))
        nameValue(number, p->value, reason);
}

void ZefBaseParam::nameValue(int number, const EString& text, ZefTextNumber<0> reason) const
{
    nameValue(number, text, ZefMessageId::NotConvertedBecause, ZefErrorManager::text(reason));
}

void ZefBaseParam::nameValue(int number, const EString& text, ZefToldText<4, ZefTold::Note> message,
                             const EString& reason) const
{
    // A parameter that came in through add or the mapping list alone has no recorded place; its
    // message then carries a default one.
    const auto place = m_places.find(number);
    const ZefRecordPlace at = place == m_places.end() ? ZefRecordPlace() : place->second;
    const EString record = EString::number(static_cast<long long>(number));
    ZefMessages::tell(ZefMessages::At::atLine(ZefMessageTally::Where::atLine(at.sFile, at.iLine)).alike(record, text),
                      message, record, ZefErrorManager::text(ZefMessageId::HoldsParameterValue, text),
                      ZefErrorManager::text(ZefMessageId::OwnerProjectParameters), reason);
}

bool ZefBaseParam::fillParamList(const wchar_t* listName)
{
    const EString list(listName);
    const bool bExpected = (list == L"PROJECT_SETTINGS");
    ZEF_ASSERT(bExpected, kSource, 180);

    const std::vector<EString> lines = ZefLanguageMap::readMappingList(list);
    for (const EString& line : lines) {
        const int eq = line.findFirst(L'=');
        if (eq < 0)
            continue;
        int number = 0;
        line.left(eq).get(number);
        // Only the first comma after "=" ends the type; later ones stay in the target, where
        // scheme and layer targets need them. "1200=7,PROJECT.A.B" gives number 1200, type 7 and
        // target "PROJECT.A.B", which is stored below as "A.B".
        const int comma = line.findFirst(L',', eq + 1);
        std::uint16_t type = 0;
        EString target;
        if (comma < 0) {
            line.mid(eq + 1).get(type);
        } else {
            line.mid(eq + 1, comma - eq - 1).get(type);
            target = line.mid(comma + 1);
        }

        // An entry made by addEntry keeps its value and only gains type and target; a number
        // without a record gets a new entry with an empty value.
        ZEFPARAMDATA& data = m_settings[number];
        data.type = type;
        data.target = target;

        const EString prefix = target.left(8).upper();
        if (target.left(5).upper() == L"USER.") {
            // User and station parameters leave this map with the value they hold now, so their
            // records should be read before the list. The erase must come second, because data
            // refers to the entry being erased.
            ZefSettings::addZefUserParam(number, data);
            m_settings.erase(number);
        } else if (prefix == L"STATION.") {
            ZefSettings::addZefStationParam(number, data);
            m_settings.erase(number);
        } else if (prefix == L"PROJECT.") {
            data.target = target.mid(8);
        }
    }
    return !lines.empty();
}

// Existence is tested before the type, so the type is asked only of a setting the host has. A
// mapping line with the wrong type is thereby stopped before it writes.
bool ZefBaseParam::checkSettingMapping(const ZEFPARAMDATA& data)
{
    if (!existSetting(data.target)) {
        outputSettingMissingMessage(data);
        return false;
    }
    const std::uint16_t hostType = getType(data.target);
    if (hostType != data.type) {
        outputTypeWrongMessage(data, hostType, data.type);
        return false;
    }
    return true;
}

bool ZefBaseParam::splitSchemaSettingTarget(const EString& target, EString& scheme, EString& setting)
{
    EStringTokenizer tokens(target, L",");
    std::vector<EString> parts;
    while (tokens.hasMoreTokens())
        parts.push_back(tokens.nextToken());
    // "A,B,C" gives scheme "A" and setting "B", and further parts are ignored. With fewer than two
    // parts both outputs stay as they were.
    if (parts.size() < 2)
        return false;
    scheme = parts[0];
    setting = parts[1];
    return true;
}

// Converts one parameter by its mapped type. The answer is true even when nothing was written, so
// callers learn of a skipped or failed setting from the messages, not from the result.
bool ZefBaseParam::Import(int number, const ZEFPARAMDATA& data)
{
    if (data.target.isEmpty())
        return true;
    // A number the text does not hold leaves the setting as it is.
    const bool numeric = data.type != kTypeString && data.type != kTypeSchemeString && data.type != kTypeDoubleSign;
    // The sign type is exempt because it looks only at a leading "-". An unknown type does count
    // as numeric and is checked before the switch traces it.
    if (numeric && !holdsNumber(number, data.value))
        return true;
    try {
        switch (data.type) {
        case kTypeBool:
        case kTypeInt:
        case kTypeUInt:
        case kTypeLong:
        case kTypeULong:
        case kTypeDouble:
        case kTypeString:
            importPlainSetting(data);
            break;
        case kTypeSchemeBool:
        case kTypeSchemeString:
            importSchemeSetting(data);
            break;
        case kTypeDoubleSign:
            importDoubleSign(data);
            break;
        case kTypeLayerVisibility:
            setLayerVisibility(data.target, valueOfText<int>(data.value) == 1);
            break;
        case kTypeLayerTextSize:
            importLayerTextSize(data);
            break;
        default:
            zefDebugTrace(kSource, 273, L"Ung\u00fcltiger Settings-Typ f\u00fcr Parameter %d", number);
            break;
        }
    } catch (EBaseException&) {
        // The exception ends here as a note, so one setting that cannot be written does not stop
        // the import of the next.
        outputReaderNote(ZefMessageId::ParameterNotWritten, data.target);
    }
    return true;
}

// A setting of a plain type, written only when the host has it with the mapped type.
void ZefBaseParam::importPlainSetting(const ZEFPARAMDATA& data)
{
    if (!checkSettingMapping(data))
        return;
    switch (data.type) {
    case kTypeBool:
        // Only the number 1 switches the setting on; 0, 2 or -1 switch it off.
        setBoolSetting(data.target, valueOfText<int>(data.value) == 1);
        break;
    case kTypeInt:
        setIntSetting(data.target, valueOfText<int>(data.value));
        break;
    case kTypeUInt:
        setUIntSetting(data.target, valueOfText<unsigned>(data.value));
        break;
    case kTypeLong:
        setLongSetting(data.target, valueOfText<int>(data.value));
        break;
    case kTypeULong:
        setULongSetting(data.target, valueOfText<unsigned>(data.value));
        break;
    case kTypeDouble:
        setDoubleSetting(data.target, valueOfText<double>(data.value));
        break;
    case kTypeString:
        setStringSetting(data.target, data.value);
        break;
    default:
        break;
    }
}

// A scheme setting: the target names the scheme and the setting, separated by ",".
void ZefBaseParam::importSchemeSetting(const ZEFPARAMDATA& data)
{
    EString scheme, setting;
    if (!splitSchemaSettingTarget(data.target, scheme, setting))
        return;
    if (data.type == kTypeSchemeBool)
        setSchemeBoolSetting(scheme, setting, valueOfText<int>(data.value) == 1);
    else
        setSchemeStringSetting(scheme, setting, data.value);
}

// A negative value turns the double setting named by the target without ".sign" negative.
void ZefBaseParam::importDoubleSign(const ZEFPARAMDATA& data)
{
    if (!data.value.startsWith(L"-"))
        return;
    if (!data.target.endsWith(L".sign")) {
        outputReaderNote(ZefMessageId::ParameterTargetNotSign, data.target);
        return;
    }
    // The suffix has five characters, so the target "A.B.sign" leads to the setting "A.B".
    const EString setting = data.target.left(data.target.getLength() - 5);
    if (!existSetting(setting)) {
        outputReaderNote(ZefMessageId::SettingMissing, setting);
        return;
    }
    if (getType(setting) != kTypeDouble) {
        outputReaderNote(ZefMessageId::SettingNotANumber, setting);
        return;
    }
    // The amount comes from the setting, not from the parameter: with 2.5 stored, the value "-1"
    // gives -2.5. The parameter that writes the amount must therefore be imported first. Testing
    // for a positive number keeps a second run from turning the sign back.
    const double current = getDoubleSetting(setting);
    if (current > 0)
        setDoubleSetting(setting, current * -1);
}

// One text size for every layer the target names, separated by ",".
void ZefBaseParam::importLayerTextSize(const ZEFPARAMDATA& data)
{
    EStringTokenizer tokens(data.target, L",");
    const int size = valueOfText<int>(data.value);
    // The target "L1,L2" with the value "3" makes two calls, each with size 3.
    while (tokens.hasMoreTokens())
        setLayerTextSize(tokens.nextToken(), size);
}

void ZefBaseParam::outputSettingMissingMessage(const ZEFPARAMDATA& data)
{
    outputReaderNote(ZefMessageId::SettingCannotTakeParameter, data.target, EString(), EString());
}

void ZefBaseParam::outputTypeWrongMessage(const ZEFPARAMDATA& data, std::uint16_t hostType, std::uint16_t mappedType)
{
    outputReaderNote(ZefMessageId::SettingCannotTakeParameter, EString::number(static_cast<long long>(hostType)),
                     data.target, EString::number(static_cast<long long>(mappedType)));
}

// The getValue overloads look up through this, so asking for an absent parameter leaves a trace;
// find stays silent where absence is normal.
const ZEFPARAMDATA* ZefBaseParam::findTraced(int number) const
{
    const ZEFPARAMDATA* p = find(number);
    if (!p)
        zefDebugTrace(kSource, 379, L"V5-Parameter %d not found!", number);
    return p;
}

bool ZefBaseParam::getValue(int number, bool& out) const
{
    // The early exit comes before out is touched, so the caller's preset survives a missing
    // parameter or text without a number. An empty text counts as a number and answers true.
    const ZEFPARAMDATA* p = findTraced(number);
    if (!p || !holdsNumber(number, p->value))
        return false;
    p->value.get(out);
    return true;
}

bool ZefBaseParam::getValue(int number, int& out) const
{
    const ZEFPARAMDATA* p = findTraced(number);
    if (!p || !holdsNumber(number, p->value))
        return false;
    // A number beyond what a whole number holds is not read: what was preset stands in its place,
    // and the value is named once.
    double decimal = 0.0;
    // "3000000000" fails as a whole number but reads as a decimal above 2147483647, so it is named
    // together with the preset still in out. The range test keeps other failed reads out of this
    // message. The insert stands last, so a number is marked as named only when the message
    // follows.
    if (!p->value.get(out) && p->value.get(decimal) &&
        (decimal > std::numeric_limits<int>::max() || decimal < std::numeric_limits<int>::min()) &&
        m_namedNumbers.insert(number).second)
        nameValue(
            number, p->value, ZefMessageId::NotConvertedBecause,
            ZefErrorManager::text(ZefMessageId::ReasonBeyondWholeNumber, EString::number(static_cast<long long>(out))));
    return true;
}

bool ZefBaseParam::getValue(int number, double& out) const
{
    const ZEFPARAMDATA* p = findTraced(number);
    if (!p || !holdsNumber(number, p->value))
        return false;
    p->value.get(out);
    return true;
}

bool ZefBaseParam::getValue(int number, EString& out) const
{
    const ZEFPARAMDATA* p = findTraced(number);
    if (!p)
        return false;
    // No number test applies here, and the text is the one specialTreatment left: with a language
    // tool registered, a record 2195 of "1" is answered as "Gray".
    out = p->value;
    return true;
}
