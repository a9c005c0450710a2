/*
 * Reads the fields as UTC, then subtracts the zone's hours: 05:00 in zone 8 becomes 21:00 UTC the
 * day before.
 */
#include "support/ZoneInstant.h"

#include <ctime>

long zoneInstant(int nZoneHours, int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
{
    struct tm date = {};
    date.tm_year = nYear - 1900;
    date.tm_mon = nMonth - 1;
    date.tm_mday = nDay;
    date.tm_hour = nHour;
    date.tm_min = nMinute;
    date.tm_sec = nSecond;
    return static_cast<long>(timegm(&date)) - nZoneHours * 3600L;
}
