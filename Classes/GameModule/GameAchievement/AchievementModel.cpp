#include "GameModule/GameAchievement/AchievementModel.h"

#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameModule/RecordText.h"

using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

namespace {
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
    for (std::size_t i = 0; i < pieces.size(); ++i) members.push_back(pieceAsInt(pieces, i));
    return members;
}

PetRaceVo::PetRaceVo(const RecordRow& row)
    : m_nId(readInt(row, "id")), m_strRace(readText(row, "race")), m_nRaceOrder(readInt(row, "raceOrder"))
{
}

PetGainVo::PetGainVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nPetId(readInt(row, "petId")),
      m_nPetRace(readInt(row, "petRace")),
      m_strReward(readText(row, "reward")),
      m_nPetOrder(readInt(row, "petOrder"))
{
}

PetUpStarRewardVo::PetUpStarRewardVo(const RecordRow& row)
    : m_nId(readInt(row, "id")), m_nPetStar(readInt(row, "petStar")), m_strReward(readText(row, "reward"))
{
}

PetUpQualityRewardVo::PetUpQualityRewardVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nQualityIdentity(readInt(row, "qualityIdentity")),
      m_strReward(readText(row, "reward"))
{
}

RewardOrderVo::RewardOrderVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nRewardType(readInt(row, "rewardType")),
      m_nIdentity(readInt(row, "identity")),
      m_strRewardName(readText(row, "rewardName"))
{
}

PetAssociationRewardVo::PetAssociationRewardVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nCombinationId(readInt(row, "combinationId")),
      m_strReward(readText(row, "reward"))
{
}

PetCombinationVo::PetCombinationVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strCombinationName(readText(row, "combinationName")),
      m_strAttributeDes(readText(row, "attributeDes")),
      m_strCondition(readText(row, "condition")),
      m_strAddAttributes(readText(row, "addAttributes"))
{
}

void registerAchievementRecordClasses()
{
    DATA_RECORD_CLASSES(PetRaceVo, PetGainVo, PetUpStarRewardVo, PetUpQualityRewardVo, RewardOrderVo,
                        PetAssociationRewardVo, PetCombinationVo);
}
