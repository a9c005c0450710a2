#ifndef GAMEMODULE_GAMETEAM_FORMATSPEEDHELPER_H
#define GAMEMODULE_GAMETEAM_FORMATSPEEDHELPER_H

#include <vector>

#include "CCObject.h"

class FormationElementVo;
class PositionVo;

// One unit's place in the speed order of its side.
class FormatSpeedData : public cocos2d::CCObject
{
public:
    // Every field zero, autoreleased.
    static FormatSpeedData* create();
    virtual bool init() { return true; }

    CC_SYNTHESIZE(long long, m_llTargetId, TargetId);
    CC_SYNTHESIZE(int, m_nTargetType, TargetType);
    // speed * 10,000,000 + second value * 10 + site index: speed first, then the second value, then the
    // site later in reading order.
    CC_SYNTHESIZE(long long, m_llSpeedSortKey, SpeedSortKey);
    // 1 for the fastest; 0 until ranked.
    CC_SYNTHESIZE(int, m_nSpeedIndex, SpeedIndex);

public:
    FormatSpeedData();
};

// True when the first key is greater: the fastest first.
bool formatSpeedSort(const FormatSpeedData* pFirst, const FormatSpeedData* pSecond);

// The speed order of one side of the grid, which the formation screens show on every head. Every build
// replaces the whole order; units of equal keys keep their reading order.
class FormatSpeedHelper
{
public:
    FormatSpeedHelper() = default;
    ~FormatSpeedHelper();
    FormatSpeedHelper(const FormatSpeedHelper&) = delete;
    FormatSpeedHelper& operator=(const FormatSpeedHelper&) = delete;

    // The player's own formation: speeds and fight capacities from the roster and the role record.
    void parseFormatSpeedList(FormationElementVo* pFormation);
    // A formation whose site records carry speed and fight capacity (another player's, the tower's).
    void parseFormatSpeedOther(FormationElementVo* pFormation);
    // The monsters of a stage's layout; a null stage leaves the order empty.
    void parseFormatSpeedMonster(PositionVo* pStage);

    // The place of the first unit of that id and type; 0 when none.
    int getSpeedIndex(long long llTargetId, int nType) const;
    const std::vector<FormatSpeedData*>& getSpeedList() const { return m_speedList; }

private:
    void clear();
    void add(long long llTargetId, int nType, long long llSpeed, long long llSecond, int nSiteIndex);
    void sortAndNumber();

    std::vector<FormatSpeedData*> m_speedList;
};

#endif
