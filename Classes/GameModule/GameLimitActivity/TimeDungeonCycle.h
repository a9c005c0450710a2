#ifndef GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONCYCLE_H
#define GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONCYCLE_H

#include <string>
#include <vector>

class TimeDungeonConfigVo;

// The opening rule of one dungeon, read from its "cycleType" and "cycleExpression" in the server's zone:
// every device opens a dungeon at the same instant, whatever its own zone.
//
// Weekly ("1"): entries "w_h" joined by "|", weekday 1 Monday to 6 Saturday, 7 or 0 Sunday; an entry
// opens at hour h of its day for 24 hours. Seven entries mean always open.
// Dated ("2"): "Y/M/D_H_N", open from Y-M-D H:00:01 for N hours.
// Any other kind never opens. Malformed parts are logged with the dungeon's id: a weekly entry without
// an hour is skipped, a dated rule with fewer than five numbers is closed.
class TimeDungeonCycle
{
public:
    enum Kind
    {
        kKindNever = 0,
        kKindWeekly = 1,
        kKindDated = 2,
    };

    // nZoneOffset: seconds the server's zone is ahead of UTC.
    TimeDungeonCycle(const TimeDungeonConfigVo& dungeon, int nZoneOffset);

    Kind getKind() const { return m_kind; }
    bool isOpenAt(long lUtcNow) const;
    // The display text of the opening times (texts "25_*").
    std::string describe() const;
    // The instants after lUtcNow at which the rule may open or close the dungeon: for weekly rules every
    // hour of every entry at second 1, today and tomorrow in the server's zone; for a dated window its
    // start while ahead, else its end while ahead.
    void addBoundariesAfter(long lUtcNow, std::vector<long>& instants) const;

private:
    struct WeeklyEntry
    {
        int nWeekday = 0;
        // The opening hour first; later parts are further boundaries of the entry.
        std::vector<int> hours;
    };

    void readWeekly(const std::string& strExpression);
    void readDated(const std::string& strExpression);
    bool isAlwaysOpen() const { return m_nWeeklyPieces == 7; }
    bool weeklyOpenAt(long lUtcNow) const;
    std::string describeWeekly() const;
    std::string describeDated() const;

    int m_nDungeonId;
    int m_nZoneOffset;
    Kind m_kind;
    // Weekly: the non-empty pieces of the expression, counted for the all-day rule, and the entries read.
    int m_nWeeklyPieces;
    std::vector<WeeklyEntry> m_entries;
    // Dated: false when the rule could not be read (never open).
    bool m_bDatedValid;
    std::string m_strMonth;
    std::string m_strDay;
    std::string m_strHour;
    long m_lStart;
    long m_lEnd;
};

#endif
