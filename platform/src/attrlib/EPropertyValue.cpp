/*
 * A value here is one type tag, m_type, plus the storage that tag selects: m_int for bool, int and
 * uint, m_double, m_text, or a shared Rare for multi-language text and times. The setters clear
 * the object, set the tag and fill the matching storage. The numeric getters run convertTo into a
 * scratch value and return zero or false when it refuses, so a caller who must tell failure from a
 * real zero has to call convertTo. toJson and fromJson carry the same types to and from JSON, with
 * times written as text.
 */
#include <attrlib/EPropertyValue.h>

#if __has_include(<corekit/ETime.h>)
#include <corekit/ETime.h>
#define Q7_HAVE_ETIME 1
#endif

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdio>

// Holds the two bulky payloads, so that plain numbers and strings need no extra allocation. A Rare
// is filled before it goes into m_rare and is not changed afterwards; keep it so, since values may
// share one. The time array runs year, month, day, hour, minute, second.
struct EPropertyValue::Rare {
    EMultiLangString ml;
    int time[6] = {0, 0, 0, 0, 0, 0};
};

// Returns a reference into the Rare, or to a static empty text when there is none, so it must not
// be kept beyond the next change of this value.
const EMultiLangString& EPropertyValue::multiLang() const
{
    static const EMultiLangString kNone;
    return m_rare ? m_rare->ml : kNone;
}

// The index must be 0 to 5 and is not checked; without a Rare each part reads as 0.
int EPropertyValue::timePart(int i) const { return m_rare ? m_rare->time[i] : 0; }

void EPropertyValue::setBool(bool v)
{
    clear();
    m_type = TypeBool;
    m_int = v ? 1 : 0;
}

// Stores the full long long without a range check, and getInt returns it unchanged. The int range
// is enforced only when convertTo comes from another type.
void EPropertyValue::setInt(long long v)
{
    clear();
    m_type = TypeInt;
    m_int = v;
}

void EPropertyValue::setUInt(unsigned v)
{
    clear();
    m_type = TypeUInt;
    // Widening to long long keeps large values positive: 4294967295 stays 4294967295 and does not
    // turn into -1.
    m_int = v;
}

void EPropertyValue::setDouble(double v)
{
    clear();
    m_type = TypeDouble;
    m_double = v;
}

void EPropertyValue::setAsString(const EString& v)
{
    clear();
    m_type = TypeString;
    m_text = v;
}

void EPropertyValue::setMultiLangString(const EMultiLangString& v)
{
    clear();
    m_type = TypeMultiLang;
    auto rare = std::make_shared<Rare>();
    rare->ml = v;
    m_rare = std::move(rare);
}

void EPropertyValue::setTime(const ETime& v)
{
    clear();
    m_type = TypeTime;
#ifdef Q7_HAVE_ETIME
    auto rare = std::make_shared<Rare>();
    rare->time[0] = v.getYear();
    rare->time[1] = v.getMonth();
    rare->time[2] = v.getDay();
    rare->time[3] = v.getHour();
    rare->time[4] = v.getMinute();
    rare->time[5] = v.getSecond();
    m_rare = std::move(rare);
#else
    (void)v;
#endif
}

// Only a stored time is returned. Text that looks like a time is not parsed here, and out is left
// alone on failure.
bool EPropertyValue::getTime(ETime& out) const
{
    if (m_type != TypeTime)
        return false;
#ifdef Q7_HAVE_ETIME
    out = ETime(timePart(0), timePart(1), timePart(2), timePart(3), timePart(4), timePart(5), -1);
    return true;
#else
    (void)out;
    return false;
#endif
}

void EPropertyValue::getTimePieces(int pieces[6]) const
{
    for (int i = 0; i < 6; ++i)
        pieces[i] = m_type == TypeTime ? timePart(i) : 0;
}

// False can mean a stored false, a zero, or a value that has no bool reading.
bool EPropertyValue::getBool() const
{
    EPropertyValue v;
    return convertTo(TypeBool, v) && v.m_int != 0;
}

long long EPropertyValue::getInt() const
{
    EPropertyValue v;
    return convertTo(TypeInt, v) ? v.m_int : 0;
}

unsigned EPropertyValue::getUInt() const
{
    EPropertyValue v;
    return convertTo(TypeUInt, v) ? static_cast<unsigned>(v.m_int) : 0u;
}

double EPropertyValue::getDouble() const
{
    EPropertyValue v;
    return convertTo(TypeDouble, v) ? v.m_double : 0.0;
}

EString EPropertyValue::getAsString() const
{
    switch (m_type) {
    case TypeBool:
        return EString().set(m_int != 0);
    case TypeInt:
    case TypeUInt:
        return EString().set(m_int);
    case TypeDouble:
        return EString().set(m_double);
    case TypeString:
        return m_text;
    case TypeMultiLang:
        return multiLang().getAsString();
    case TypeTime: {
        char buf[64];
        // The zero-padded layout, such as 2024-03-05 07:08:09, is the one fromJson scans, so a
        // change here has to be made there too.
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", timePart(0), timePart(1), timePart(2),
                      timePart(3), timePart(4), timePart(5));
        return EString::fromUtf8(buf);
    }
    default:
        return EString();
    }
}

EMultiLangString EPropertyValue::getMultiLangString() const
{
    if (m_type == TypeMultiLang)
        return multiLang();
    if (m_type == TypeNone)
        return EMultiLangString();
    // Any other type is first turned into text and wrapped, so the int 5 becomes a multi-language
    // text made from "5".
    return EMultiLangString(getAsString());
}

namespace {

bool isNumeric(unsigned short t)
{
    return t == EPropertyValue::TypeBool || t == EPropertyValue::TypeInt || t == EPropertyValue::TypeUInt ||
           t == EPropertyValue::TypeDouble;
}

// The number a value stands for, as long long or double; false when it is none.
bool numberOf(const EPropertyValue& v, unsigned short type, long long& i, double& d, bool& isDouble,
              const EString& text, long long rawInt, double rawDouble)
{
    // On success d is set in each case, but i only when isDouble is false, so the caller must test
    // isDouble before using i.
    switch (type) {
    case EPropertyValue::TypeBool:
    case EPropertyValue::TypeInt:
    case EPropertyValue::TypeUInt:
        i = rawInt, d = static_cast<double>(rawInt), isDouble = false;
        return true;
    case EPropertyValue::TypeDouble:
        // A stored double keeps the flag even when it is whole, so convertTo gives no int or uint
        // for 3.0.
        d = rawDouble, isDouble = true;
        return true;
    case EPropertyValue::TypeString:
    case EPropertyValue::TypeMultiLang: {
        (void)v;
        // Integers first so that "12" stays exact; otherwise a decimal number.
        EString t = text;
        t.trim();
        long long ll = 0;
        double dd = 0.0;
        // The number must print back as the same text. Should get take 12 from "12.5", the printed
        // "12" differs and the text goes on to the decimal attempt.
        if (t.get(ll) && EString().set(ll) == t) {
            i = ll, d = static_cast<double>(ll), isDouble = false;
            return true;
        }
        if (t.get(dd)) {
            d = dd, isDouble = true;
            // Whole decimals count as integers: a text read as 1000.0 gives i = 1000. The limit
            // lies just under the long long maximum of about 9.22e18, because casting a larger
            // double is undefined; NaN fails the floor comparison.
            if (std::floor(dd) == dd && std::fabs(dd) < 9.2e18)
                i = static_cast<long long>(dd), isDouble = false;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace

// Writes out only on success. An empty value converts to nothing, not even to TypeNone.
bool EPropertyValue::convertTo(unsigned short type, EPropertyValue& out) const
{
    if (m_type == TypeNone)
        return false;
    if (type == m_type) {
        out = *this;
        return true;
    }
    switch (type) {
    case TypeString: {
        if (m_type == TypeNone)
            return false;
        EPropertyValue r;
        r.setAsString(getAsString());
        out = r;
        return true;
    }
    case TypeMultiLang: {
        EPropertyValue r;
        r.setMultiLangString(EMultiLangString(getAsString()));
        out = r;
        return true;
    }
    case TypeBool:
    case TypeInt:
    case TypeUInt:
    case TypeDouble: {
        if (m_type == TypeTime)
            return false;
        // Text becomes a bool by EString's own bool reading, not by way of a number, so the
        // accepted words are decided there.
        if (type == TypeBool && (m_type == TypeString || m_type == TypeMultiLang)) {
            bool b = false;
            if (!getAsString().get(b))
                return false;
            EPropertyValue r;
            r.setBool(b);
            out = r;
            return true;
        }
        long long i = 0;
        double d = 0.0;
        bool isDouble = false;
        if (!isNumeric(m_type) && m_type != TypeString && m_type != TypeMultiLang)
            return false;
        if (!numberOf(*this, m_type, i, d, isDouble, m_type == TypeMultiLang ? multiLang().getAsString() : m_text,
                      m_int, m_double))
            return false;
        // The result is built in r so that the refusals below leave out untouched.
        EPropertyValue r;
        if (type == TypeDouble) {
            r.setDouble(d);
        } else if (type == TypeBool) {
            // Any nonzero number is true, so 0.5 gives true without being rounded to 0 first.
            r.setBool(isDouble ? d != 0.0 : i != 0);
        } else {
            if (isDouble)
                return false; // a fraction is no integer
            // m_int is wider than either target, so the limits are checked here. With 32-bit int,
            // 2147483648 is refused as int but accepted as uint, and -1 the other way round.
            if (type == TypeInt && (i < INT_MIN || i > INT_MAX))
                return false;
            if (type == TypeUInt && (i < 0 || i > static_cast<long long>(UINT_MAX)))
                return false;
            if (type == TypeInt)
                r.setInt(i);
            else
                r.setUInt(static_cast<unsigned>(i));
        }
        out = r;
        return true;
    }
    // Only a value that is already a time gets through, by the same-type branch above.
    case TypeTime:
        return false;
    default:
        return false;
    }
}

nlohmann::json EPropertyValue::toJson() const
{
    switch (m_type) {
    case TypeBool:
        return m_int != 0;
    case TypeInt:
        return m_int;
    case TypeUInt:
        return static_cast<unsigned long long>(m_int);
    case TypeDouble:
        return m_double;
    case TypeString:
        return m_text.toUtf8();
    case TypeTime:
        return getAsString().toUtf8();
    case TypeMultiLang: {
        nlohmann::json o = nlohmann::json::object();
        for (const auto& [lang, text] : multiLang().getTexts()) {
            EString locale = ISO639Code::toLocale(lang);
            // A language without a locale name is keyed by its decimal code, which fromJson can
            // read back as a number.
            o[locale.empty() ? std::to_string(lang) : locale.toUtf8()] = text.toUtf8();
        }
        return o;
    }
    default:
        return nullptr;
    }
}

// The type argument is a wish, not a guarantee: if the conversion fails, the value comes back with
// the type its JSON had. Null and arrays give an empty value.
EPropertyValue EPropertyValue::fromJson(const nlohmann::json& value, unsigned short type)
{
    EPropertyValue v;
    if (value.is_boolean()) {
        v.setBool(value.get<bool>());
    } else if (value.is_number_unsigned() || value.is_number_integer()) {
        v.setInt(value.get<long long>());
    } else if (value.is_number_float()) {
        v.setDouble(value.get<double>());
    } else if (value.is_string()) {
        EString text = EString::fromUtf8(value.get<std::string>());
        if (type == TypeTime) {
            int p[6] = {0, 0, 0, 0, 0, 0};
            // All six numbers are needed. A bare date such as "2024-03-05" yields three and
            // therefore stays a string.
            if (std::sscanf(value.get<std::string>().c_str(), "%d-%d-%d %d:%d:%d", &p[0], &p[1], &p[2], &p[3], &p[4],
                            &p[5]) == 6) {
                // The fields are filled directly instead of through setTime, so times can be read
                // even when the ETime header is absent.
                v.m_type = TypeTime;
                auto rare = std::make_shared<Rare>();
                for (int i = 0; i < 6; ++i)
                    rare->time[i] = p[i];
                v.m_rare = std::move(rare);
                return v;
            }
        }
        v.setAsString(text);
    } else if (value.is_object()) {
        EMultiLangString ml;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!it.value().is_string())
                continue;
            EString key = EString::fromUtf8(it.key());
            ISO639Code::Language lang = ISO639Code::fromLocale(key);
            unsigned short code = 0;
            // The numeric reading is tried only when the key is no known locale; a key that is
            // neither keeps language 0.
            if (lang == 0 && key.get(code))
                lang = code;
            ml.setString(lang, EString::fromUtf8(it.value().get<std::string>()));
        }
        v.setMultiLangString(ml);
    }
    // With TypeString wanted, the number 5 becomes "5"; with TypeInt wanted, "abc" stays a string.
    if (type != TypeNone && v.m_type != TypeNone && v.m_type != type) {
        EPropertyValue c;
        if (v.convertTo(type, c))
            return c;
    }
    return v;
}

// No conversion takes place, so int 1 and uint 1 differ, while two empty values are equal.
bool EPropertyValue::operator==(const EPropertyValue& o) const
{
    if (m_type != o.m_type)
        return false;
    switch (m_type) {
    case TypeBool:
    case TypeInt:
    case TypeUInt:
        return m_int == o.m_int;
    case TypeDouble:
        return m_double == o.m_double;
    case TypeString:
        return m_text == o.m_text;
    case TypeMultiLang:
        return multiLang() == o.multiLang();
    case TypeTime:
        for (int i = 0; i < 6; ++i)
            if (timePart(i) != o.timePart(i))
                return false;
        return true;
    default:
        return true;
    }
}
