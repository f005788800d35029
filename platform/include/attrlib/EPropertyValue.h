#pragma once
// One typed property value. Type codes: 0 none, 1 bool, 2 int (32-bit, also "long"),
// 3 unsigned, 6 double, 7 string, 12 time, 15 multi-language text.

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>

class ETime;

class EPropertyValue {
public:
    enum Type : unsigned short {
        TypeNone = 0,
        TypeBool = 1,
        TypeInt = 2,
        TypeUInt = 3,
        TypeDouble = 6,
        TypeString = 7,
        TypeTime = 12,
        TypeMultiLang = 15,
    };

    EPropertyValue() = default;
    explicit EPropertyValue(bool v) { setBool(v); }
    explicit EPropertyValue(int v) { setInt(v); }
    explicit EPropertyValue(long v) { setInt(v); }
    explicit EPropertyValue(unsigned v) { setUInt(v); }
    explicit EPropertyValue(double v) { setDouble(v); }
    explicit EPropertyValue(const EString& v) { setAsString(v); }
    explicit EPropertyValue(const wchar_t* v) { setAsString(EString(v)); }
    explicit EPropertyValue(const EMultiLangString& v) { setMultiLangString(v); }
    explicit EPropertyValue(const ETime& v) { setTime(v); }

    unsigned short getPropertyType() const { return m_type; }
    bool isEmpty() const { return m_type == TypeNone; }

    void setBool(bool v);
    void setInt(long long v); // stored as a 32-bit value (the caller's range)
    void setUInt(unsigned v);
    void setDouble(double v);
    void setAsString(const EString& v);
    void setMultiLangString(const EMultiLangString& v);
    void setTime(const ETime& v);
    void clear() { *this = EPropertyValue(); }

    // Reads in the value's own type; other types answer through conversion (0 / "" / false
    // when the value does not convert).
    bool getBool() const;
    long long getInt() const;
    unsigned getUInt() const;
    double getDouble() const;
    // Text form: bools "1"/"0", numbers in their shortest exact form, a multi-language text
    // by EMultiLangString::getAsString, a time as "YYYY-MM-DD hh:mm:ss".
    EString getAsString() const;
    EMultiLangString getMultiLangString() const;
    // Time pieces (year, month, day, hour, minute, second); all 0 unless a time.
    void getTimePieces(int pieces[6]) const;
    bool getTime(ETime& out) const;

    // Converts to another type: int <-> bool (non-zero is true), numbers <-> numbers when in
    // range, numbers <-> text, text -> multi-language text (language 0), multi-language ->
    // text (its one-text form). Answers false when the value does not convert (a text that is
    // no number, a negative number into unsigned, a fraction into an integer, a time into a
    // number); out is then untouched.
    bool convertTo(unsigned short type, EPropertyValue& out) const;

    // The value as it appears in the database file: bool, number, string, or an object of
    // language -> text for multi-language texts; null for none.
    nlohmann::json toJson() const;
    // The reverse, for a given type (TypeNone = guess from the JSON kind).
    static EPropertyValue fromJson(const nlohmann::json& value, unsigned short type);

    bool operator==(const EPropertyValue& o) const;
    bool operator!=(const EPropertyValue& o) const { return !(*this == o); }

private:
    // A multi-language text or a time: rare among the values, so kept apart (shared by copies,
    // never changed once made) and the common value stays small.
    struct Rare;
    const EMultiLangString& multiLang() const;
    int timePart(int i) const;

    unsigned short m_type = TypeNone;
    long long m_int = 0;   // bool, int, unsigned
    double m_double = 0.0; // double
    EString m_text;        // string
    std::shared_ptr<const Rare> m_rare;
};
