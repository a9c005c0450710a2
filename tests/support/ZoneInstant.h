#ifndef TESTS_SUPPORT_ZONEINSTANT_H
#define TESTS_SUPPORT_ZONEINSTANT_H

// The UTC seconds of a calendar moment in a server zone that many hours ahead of UTC.
long zoneInstant(int nZoneHours, int nYear, int nMonth, int nDay, int nHour, int nMinute = 0, int nSecond = 0);

#endif
