#ifndef GAMEMODULE_GAMERANKING_RANKINGMODEL_H
#define GAMEMODULE_GAMERANKING_RANKINGMODEL_H

#include <map>
#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ArenaRankRewardConfig": a band of ladder ranks and its rewards, "type_count" pairs joined by
// "|" ("3_100|6_20"). The lists come in ascending order of type, so element i of one belongs to element
// i of the other.
class RankArenaVo : public cocos2d::CCObject
{
public:
    explicit RankArenaVo(const RecordRow& row);

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nBeginRanking, BeginRanking, "beginRank"),
                  // -1: the band has no upper end.
                  (int, m_nEndRanking, EndRanking, "endRank"),
                  (TableText, m_strReward, Reward, "reward"))

    std::vector<int> getTypeVec() const;
    std::vector<int> getCountVec() const;
    // Whether the band holds the rank.
    bool holdsRank(int nRank) const;

private:
    // A pair that is not two whole numbers is logged with the row and skipped; the first pair of a type
    // stays.
    void parseReward();

    std::map<int, int> m_rewards;
};

// The reward row of a ranking tab that holds the rank, the first in table order; null when the tab has no
// reward table (the fight-capacity tab; the evil-monster tabs' tables are not loaded) or no row holds it.
RankArenaVo* rankRewardOf(int nTab, int nRank);

// Registers the record classes of the rankings with the record factory.
void registerRankingRecordClasses();

#endif
