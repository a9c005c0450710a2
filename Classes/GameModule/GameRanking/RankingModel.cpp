/*
 * Turns reward table rows into records and finds the one whose band holds a given rank. The
 * constructor reads the fields and splits the reward text into a map from type to count, from
 * which the two parallel lists are made. rankRewardOf picks the table by tab and searches its
 * records.
 */
#include "GameModule/GameRanking/RankingModel.h"

#include "CCConsole.h"
#include "Common/Units/FieldSplit.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

RankArenaVo::RankArenaVo(const RecordRow& row)
{
    // The fields come first, because parseReward works on the reward text they fill.
    readFields(row);
    parseReward();
}

void RankArenaVo::parseReward()
{
    m_rewards.clear();
    if (m_strReward.empty()) return;
    forEachField(m_strReward.data(), m_strReward.size(), '|', [this](const char* pPair, std::size_t nPair) {
        // An empty piece, as after a trailing "|", is passed over without a log line.
        if (nPair == 0) return;
        const LeadingFields parts = leadingFields(pPair, nPair, '_', false);
        int nType = 0;
        int nCount = 0;
        if (parts.nCount != 2 || !RecordText::readInt(parts.first, nType) || !RecordText::readInt(parts.second, nCount)) {
            cocos2d::CCLog("%s id = %d: reward \"%s\" is not a type_count pair; skipped", ArenaRankRewardConfig,
                           m_nId, std::string(pPair, nPair).c_str());
            return;
        }
        // insert leaves a type that is already there alone: "3_100|3_50" keeps 100.
        m_rewards.insert(std::make_pair(nType, nCount));
    });
}

std::vector<int> RankArenaVo::getTypeVec() const
{
    std::vector<int> types;
    for (const auto& reward : m_rewards) types.push_back(reward.first);
    return types;
}

std::vector<int> RankArenaVo::getCountVec() const
{
    std::vector<int> counts;
    for (const auto& reward : m_rewards) counts.push_back(reward.second);
    return counts;
}

bool RankArenaVo::holdsRank(int nRank) const
{
    // A band from 11 with end -1 holds 11, 500 and all ranks above.
    if (m_nEndRanking == -1) return m_nBeginRanking <= nRank;
    return m_nBeginRanking <= nRank && nRank <= m_nEndRanking;
}

RankArenaVo* rankRewardOf(int nTab, int nRank)
{
    // Indexed by tab minus one; the null entry stands for tab 1, which has no rewards.
    static const char* const kTables[] = {nullptr, ArenaRankRewardConfig, EvilMstHurtRankRewardConfig,
                                          EvilMstLevelRankRewardConfig};
    if (nTab < 1 || nTab > 4 || !kTables[nTab - 1]) return nullptr;
    const char* pszTable = kTables[nTab - 1];
    // The evil-monster tabs' tables are not in the registry's list and never load: no table, no reward.
    if (!Singleton<GameModuleData>::instanceInit()->getTableList().count(pszTable)) return nullptr;
    RankArenaVo* pFound = nullptr;
    forEachGameRecord<RankArenaVo>(pszTable, [&pFound, nRank](RankArenaVo* pRow) {
        // The walk goes on after a hit, so the check on pFound is what keeps the first matching
        // row.
        if (!pFound && pRow->holdsRank(nRank)) pFound = pRow;
    });
    return pFound;
}

void registerRankingRecordClasses()
{
    DATA_RECORD_CLASSES(RankArenaVo);
}
