/*
 * Holds a calendar time as separate fields, checks and orders such times, and keeps one
 * process-wide current time that changes only through setNow.
 */
#include <corekit/ETime.h>

namespace {
ETime& testClock()
{
    static ETime t(2026, 1, 1, 0, 0, 0);
    return t;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
} // namespace

ETime::ETime(int year, int month, int day, int hour, int minute, int second, int dst)
    : m_set(true), m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second),
      m_dst(dst)
{}

ETime ETime::now() { return testClock(); }

void ETime::setNow(const ETime& time) { testClock() = time; }

bool ETime::isValid() const
{
    if (!m_set || m_year < 1 || m_year > 9999 || m_month < 1 || m_month > 12 || m_day < 1)
        return false;
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gains a day in leap years: 2024 and 2000 give 29, 1900 stays at 28.
    int maxDay = days[m_month - 1] + ((m_month == 2 && leap(m_year)) ? 1 : 0);
    return m_day <= maxDay && m_hour >= 0 && m_hour <= 23 && m_minute >= 0 && m_minute <= 59 && m_second >= 0 &&
           m_second <= 59;
}

int ETime::compare(const ETime& o) const
{
    // Invalid times sort before valid ones and equal each other, whatever their fields hold. The
    // m_dst value takes no part in the order.
    const bool a = isValid(), b = o.isValid();
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    const int mine[6] = {m_year, m_month, m_day, m_hour, m_minute, m_second};
    const int theirs[6] = {o.m_year, o.m_month, o.m_day, o.m_hour, o.m_minute, o.m_second};
    for (int i = 0; i < 6; ++i)
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    return 0;
}
