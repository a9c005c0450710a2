/*
 * Turns the "_"-joined text cells of the achievement tables into numbers and registers the row
 * classes. A cell "1_50" becomes kind 1 and amount 50.
 */
#include "GameModule/GameAchievement/AchievementModel.h"

#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "SharedModule/RecordText.h"

using RecordField::readInt;

namespace {
// A missing piece and an unreadable one both give 0; the value is set back after a failed read so
// that no partial result gets out.
int pieceAsInt(const Utils::StringDeque& pieces, std::size_t nIndex)
{
    int nValue = 0;
    if (nIndex < pieces.size() && !RecordText::readInt(pieces[nIndex], nValue)) nValue = 0;
    return nValue;
}
}  // namespace

AchievementReward parseAchievementReward(const std::string& strReward)
{
    Utils::StringDeque pieces;
    Utils::split(strReward, "_", pieces, true);
    AchievementReward reward;
    reward.nKind = pieceAsInt(pieces, 0);
    reward.nAmount = pieceAsInt(pieces, 1);
    return reward;
}

std::vector<int> combinationMembers(const std::string& strCondition)
{
    Utils::StringDeque pieces;
    Utils::split(strCondition, "_", pieces, true);
    std::vector<int> members;
    // An unreadable piece stays in the list as 0, so it still counts toward the number of members.
    for (std::size_t i = 0; i < pieces.size(); ++i) members.push_back(pieceAsInt(pieces, i));
    return members;
}

void registerAchievementRecordClasses()
{
    DATA_RECORD_CLASSES(PetRaceVo, PetGainVo, PetUpStarRewardVo, PetUpQualityRewardVo, RewardOrderVo,
                        PetAssociationRewardVo, PetCombinationVo);
}
