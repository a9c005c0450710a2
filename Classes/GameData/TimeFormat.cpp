/*
 * Turns a count of seconds into text by breaking it into calendar fields and passing some of them
 * to a LocalString format. Both public functions go through formatSeconds and differ only in the
 * break-down function, gmtime_r or localtime_r, and in the highest style they accept. The style
 * then picks the text key and the fields that fill it.
 */
#include "GameData/TimeFormat.h"

#include <ctime>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"

namespace {
// Pads a single digit: 7 gives "07", 12 stays "12". Expects a non-negative value, as the fields of
// struct tm are.
std::string twoDigits(int nValue)
{
    return (nValue < 10 ? "0" : "") + Utils::convertToString(nValue);
}

std::string formatBrokenDown(const struct tm& date, int nStyle)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    const std::string strHour = twoDigits(date.tm_hour);
    const std::string strMinute = twoDigits(date.tm_min);
    const std::string strSecond = twoDigits(date.tm_sec);
    switch (nStyle) {
        case 0:
            return pTexts->replaceString("0_timeFormateStye0", strHour, strMinute, strSecond);
        case 1:
            return pTexts->replaceString("0_timeFormateStye1", date.tm_mon + 1, date.tm_mday, strHour,
                                         strMinute, strSecond);
        case 2:
            // tm_yday counts from 0, so in UTC it equals the whole days elapsed: 90061 seconds
            // give 1 day and 01:01:01. It restarts at 0 after 365 days.
            if (date.tm_yday >= 1)
                return pTexts->replaceString("0_timeFormateStye2", date.tm_yday, strHour, strMinute,
                                             strSecond);
            return pTexts->replaceString("0_timeFormateStye0", strHour, strMinute, strSecond);
        case 3:
            // tm_year counts from 1900 and tm_mon from 0, so January 2024 arrives as 124 and 0.
            return pTexts->replaceString("0_timeFormateWithYear", date.tm_year + 1900, date.tm_mon + 1,
                                         date.tm_mday, strHour, strMinute);
        case 4:
            return pTexts->replaceString("0_timeFormate4", strMinute, strSecond);
        case 5:
            return pTexts->replaceString("0_timeFormateStye5", twoDigits(date.tm_mon + 1),
                                         twoDigits(date.tm_mday), strHour, strMinute);
        case 6:
            // 90061 seconds show 25 hours (1 + 24 * 1), already two digits and so not padded.
            if (date.tm_yday >= 1)
                return pTexts->replaceString("0_timeFormateStye0", date.tm_hour + 24 * date.tm_yday,
                                             strMinute, strSecond);
            return pTexts->replaceString("0_timeFormateStye0", strHour, strMinute, strSecond);
        default:
            return "";
    }
}

typedef struct tm* (*BreakDownFunction)(const time_t*, struct tm*);

std::string formatSeconds(long lSeconds, int nStyle, int nLastStyle, BreakDownFunction breakDown)
{
    if (nStyle < 0 || nStyle > nLastStyle) return "";
    const time_t seconds = static_cast<time_t>(lSeconds);
    struct tm date;
    // The break-down returns null when the year does not fit its int field; date is then not to be
    // read.
    if (!breakDown(&seconds, &date)) return "";
    return formatBrokenDown(date, nStyle);
}
}  // namespace

std::string getTimeFormate(long lSeconds, int nStyle)
{
    return formatSeconds(lSeconds, nStyle, 6, &gmtime_r);
}

std::string getLocalTimeFormate(long lSeconds, int nStyle)
{
    return formatSeconds(lSeconds, nStyle, 5, &localtime_r);
}
