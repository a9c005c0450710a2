#ifndef GAMEDATA_TIMEFORMAT_H
#define GAMEDATA_TIMEFORMAT_H

#include <string>

// A number of seconds as text, through the text store's time formats. A duration (below a year) shows
// its time of day part in style 0, with whole days in style 2, days folded into hours in style 6 and
// minutes and seconds in style 4; an absolute time shows a date: style 3 with the year, 1 and 5 without.
// Broken down in UTC; any other style gives "".
std::string getTimeFormate(long lSeconds, int nStyle);
// The same in the device's time zone, styles 0 to 5 only.
std::string getLocalTimeFormate(long lSeconds, int nStyle);

#endif
