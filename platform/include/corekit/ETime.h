#pragma once
// A point in time made of its pieces (year, month, day, hour, minute, second), stored as
// given. A time is valid when every piece is in range; an invalid time compares older than
// every valid one. "Now" is the host clock, which tests fix.

class ETime {
public:
    ETime() = default; // invalid
    ETime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    static ETime now();
    // Fixes the clock that now() answers (tests); the default is 2026-01-01 00:00:00.
    static void setNow(const ETime& time);

    bool isValid() const;
    int getYear() const { return m_year; }
    int getMonth() const { return m_month; }
    int getDay() const { return m_day; }
    int getHour() const { return m_hour; }
    int getMinute() const { return m_minute; }
    int getSecond() const { return m_second; }
    int getDst() const { return m_dst; }

    bool operator>(const ETime& o) const { return compare(o) > 0; }
    bool operator<(const ETime& o) const { return compare(o) < 0; }
    bool operator>=(const ETime& o) const { return compare(o) >= 0; }
    bool operator<=(const ETime& o) const { return compare(o) <= 0; }
    bool operator==(const ETime& o) const { return compare(o) == 0; }
    bool operator!=(const ETime& o) const { return compare(o) != 0; }

private:
    int compare(const ETime& o) const;

    bool m_set = false;
    int m_year = 0, m_month = 0, m_day = 0, m_hour = 0, m_minute = 0, m_second = 0, m_dst = -1;
};
