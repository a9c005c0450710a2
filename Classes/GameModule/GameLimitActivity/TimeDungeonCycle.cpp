/*
 * Parses a dungeon's opening rule once, in the constructor, then answers from the parsed fields
 * whether it is open at an instant, how to describe it and when to look again. Callers pass UTC
 * seconds. The zone offset is added before a time is broken down into calendar fields and
 * subtracted when calendar fields become an instant, so the device's zone plays no part. Weekly
 * rules are compared by weekday and hour at each query, while dated rules are reduced to a start
 * and an end beforehand.
 */
#include "GameModule/GameLimitActivity/TimeDungeonCycle.h"

#include <ctime>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "SharedModule/RecordText.h"

namespace {
const long kSecondsPerHour = 3600;
const long kSecondsPerDay = 24 * kSecondsPerHour;

// Indexed by weekday number, 1 to 7; the empty slot 0 keeps index and number equal.
const char* const kWeekdayNames[] = {"", "25_one", "25_two", "25_three", "25_four", "25_five", "25_six", "25_day"};

// Expects seconds already shifted by the zone offset; gmtime_r then yields the server's wall
// clock, as it applies no zone of its own.
struct tm breakDown(long lSeconds)
{
    const time_t seconds = static_cast<time_t>(lSeconds);
    struct tm date = {};
    gmtime_r(&seconds, &date);
    return date;
}

const char* text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}
}  // namespace

TimeDungeonCycle::TimeDungeonCycle(const TimeDungeonConfigVo& dungeon, int nZoneOffset)
    : m_nDungeonId(dungeon.getId()),
      m_nZoneOffset(nZoneOffset),
      m_kind(kKindNever),
      m_nWeeklyPieces(0),
      m_bDatedValid(false),
      m_lStart(0),
      m_lEnd(0)
{
    // An empty type stays 0 and so never opens, without a log line.
    int nKind = 0;
    const std::string strKind = dungeon.getCycleType();
    if (!strKind.empty() && !RecordText::readInt(strKind, nKind))
        cocos2d::CCLog("TimeDungeonConfig id = %d: cycleType \"%s\" is not a number; never open", m_nDungeonId,
                       strKind.c_str());
    if (nKind == kKindWeekly) {
        m_kind = kKindWeekly;
        readWeekly(dungeon.getCycleExpression());
    } else if (nKind == kKindDated) {
        m_kind = kKindDated;
        readDated(dungeon.getCycleExpression());
    }
}

void TimeDungeonCycle::readWeekly(const std::string& strExpression)
{
    Utils::StringDeque pieces;
    Utils::split(strExpression, "|", pieces, true);
    // Counted before the entries are checked, so a malformed piece still counts towards the seven
    // that mean always open.
    m_nWeeklyPieces = static_cast<int>(pieces.size());
    for (const std::string& strPiece : pieces) {
        Utils::StringDeque parts;
        Utils::split(strPiece, "_", parts, true);
        WeeklyEntry entry;
        // "1_10_14" gives weekday 1 with hours 10 and 14: it opens at 10, and 14 is only a further
        // boundary. Requiring two parts ensures every stored entry has a first hour, which
        // weeklyOpenAt reads without a check.
        bool bValid = parts.size() >= 2 && RecordText::readInt(parts[0], entry.nWeekday);
        for (std::size_t i = 1; bValid && i < parts.size(); ++i) {
            int nHour = 0;
            bValid = RecordText::readInt(parts[i], nHour);
            entry.hours.push_back(nHour);
        }
        if (!bValid) {
            cocos2d::CCLog("TimeDungeonConfig id = %d: weekly entry \"%s\" has no weekday and hour; skipped",
                           m_nDungeonId, strPiece.c_str());
            continue;
        }
        m_entries.push_back(entry);
    }
}

void TimeDungeonCycle::readDated(const std::string& strExpression)
{
    Utils::StringDeque parts;
    Utils::split(strExpression, "_", parts, true);
    Utils::StringDeque date;
    if (!parts.empty()) Utils::split(parts[0], "/", date, true);
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    int nHour = 0;
    int nLength = 0;
    // The size tests come first, so the indexing after them stays within the pieces.
    m_bDatedValid = date.size() >= 3 && parts.size() >= 3 && RecordText::readInt(date[0], nYear) &&
                    RecordText::readInt(date[1], nMonth) && RecordText::readInt(date[2], nDay) &&
                    RecordText::readInt(parts[1], nHour) && RecordText::readInt(parts[2], nLength);
    if (!m_bDatedValid) {
        cocos2d::CCLog("TimeDungeonConfig id = %d: dated rule \"%s\" is not Y/M/D_H_N; never open", m_nDungeonId,
                       strExpression.c_str());
        return;
    }
    m_strMonth = date[1];
    m_strDay = date[2];
    m_strHour = parts[1];
    struct tm start = {};
    // struct tm counts years from 1900 and months from 0.
    start.tm_year = nYear - 1900;
    start.tm_mon = nMonth - 1;
    start.tm_mday = nDay;
    start.tm_hour = nHour;
    start.tm_sec = 1;
    // The fields are server wall-clock time, so the offset comes off to reach UTC: with an offset
    // of 28800, hour 12 becomes 04:00:01 UTC. The end inherits second 1 from the start.
    m_lStart = Clock::calendarToEpoch(start) - m_nZoneOffset;
    m_lEnd = m_lStart + nLength * kSecondsPerHour;
}

bool TimeDungeonCycle::isOpenAt(long lUtcNow) const
{
    switch (m_kind) {
        case kKindWeekly: return weeklyOpenAt(lUtcNow);
        // The end is exclusive, so a length of zero or less never opens.
        case kKindDated: return m_bDatedValid && m_lStart <= lUtcNow && lUtcNow < m_lEnd;
        default: return false;
    }
}

// An entry stays open past midnight, so each is tested as today's, from its hour on, and as
// yesterday's, before its hour. "6_10" is open on Saturday from 10:00 and on Sunday until 10:00.
bool TimeDungeonCycle::weeklyOpenAt(long lUtcNow) const
{
    if (isAlwaysOpen()) return true;
    const struct tm now = breakDown(lUtcNow + m_nZoneOffset);
    const int nToday = now.tm_wday;
    for (const WeeklyEntry& entry : m_entries) {
        const int w = entry.nWeekday;
        const int h = entry.hours.front();
        const bool bToday = w == nToday || (w == 7 && nToday == 0);
        // tm_wday runs from 0 for Sunday to 6, so w + 1 alone misses Saturday to Sunday, and
        // Sunday written as 7 to Monday.
        const bool bYesterday = w + 1 == nToday || (w == 6 && nToday == 0) || (w == 7 && nToday == 1);
        if ((bToday && now.tm_hour >= h) || (bYesterday && now.tm_hour < h)) return true;
    }
    return false;
}

std::string TimeDungeonCycle::describe() const
{
    switch (m_kind) {
        case kKindWeekly: return describeWeekly();
        case kKindDated: return describeDated();
        default: return "";
    }
}

std::string TimeDungeonCycle::describeWeekly() const
{
    if (isAlwaysOpen()) return text("25_allDay");
    std::string strText = text("25_zhou");
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (i > 0) strText += text("25_point");
        const int w = m_entries[i].nWeekday;
        if (w >= 1 && w <= 7) strText += text(kWeekdayNames[w]);
    }
    return strText;
}

std::string TimeDungeonCycle::describeDated() const
{
    if (!m_bDatedValid) return "";
    const struct tm start = breakDown(m_lStart + m_nZoneOffset);
    const struct tm end = breakDown(m_lEnd + m_nZoneOffset);
    // Hour 12 for 3 hours reads "12:00--15:00". Hour 20 for 4 hours ends just after midnight, on
    // the next day, so it takes the form with two dates.
    if (start.tm_year == end.tm_year && start.tm_yday == end.tm_yday)
        return m_strHour + ":00--" + std::to_string(end.tm_hour) + ":00";
    return m_strMonth + "." + m_strDay + text("25_day") + "~" + std::to_string(end.tm_mon + 1) + "." +
           std::to_string(end.tm_mday) + text("25_day");
}

// Appends to the list without clearing or sorting it, and entries sharing an hour add the same
// instant twice.
void TimeDungeonCycle::addBoundariesAfter(long lUtcNow, std::vector<long>& instants) const
{
    if (m_kind == kKindDated && m_bDatedValid) {
        // Before the window the next change is its start, afterwards its end; once the end has
        // passed too, nothing is added.
        const long lNext = (lUtcNow < m_lStart && m_lStart < m_lEnd) ? m_lStart : m_lEnd;
        if (lNext > lUtcNow) instants.push_back(lNext);
        return;
    }
    if (m_kind != kKindWeekly) return;
    // Midnight of today in the server's zone, as epoch seconds.
    const long lZoneNow = lUtcNow + m_nZoneOffset;
    // The doubled remainder stays in 0 to 86399 even for a negative time. With an offset of 28800
    // and lUtcNow 72000, the zone time is 100800, the zone midnight 86400 and lMidnight 57600.
    const long lZoneMidnight = lZoneNow - ((lZoneNow % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const long lMidnight = lZoneMidnight - m_nZoneOffset;
    // Weekdays are ignored: an entry opens and closes at the same hour, so an instant on any other
    // day costs only a needless check.
    for (const WeeklyEntry& entry : m_entries) {
        for (int nHour : entry.hours) {
            // Tomorrow's too, so the list still changes over once today's last boundary has passed.
            for (long lDay : {0L, kSecondsPerDay}) {
                // Second 1 puts the instant just after the hour turns, when isOpenAt already gives
                // the new answer. Hour 10 on a midnight of 57600 gives 93601.
                const long lInstant = lMidnight + lDay + nHour * kSecondsPerHour + 1;
                if (lInstant > lUtcNow) instants.push_back(lInstant);
            }
        }
    }
}
