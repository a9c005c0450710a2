#include "GameUI/SharedViews/SkillShortTipBoard.h"

#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The name among the values of an attribute reply: the role-name key, else the first value.
std::string nameFromReply(const UserProtocol::AttributesVO& reply)
{
    for (const UserProtocol::IkSvVO& value : reply.stringAttributes)
        if (value.key == RoleKey::kRoleName) return value.value;
    if (!reply.stringAttributes.empty()) return reply.stringAttributes.front().value;
    if (!reply.intAttributes.empty()) return Utils::convertToString(reply.intAttributes.front().value);
    if (!reply.longAttributes.empty()) return std::to_string(reply.longAttributes.front().value);
    return "";
}

}  // namespace

SkillShortTipBoardOther::SkillShortTipBoardOther() : m_nQualityId(0), m_llFriendId(0), m_nNameRequest(0) {}

void SkillShortTipBoardOther::updatePetSkillDetail()
{
    std::string strName;
    std::string strSkills;
    int nQuality = 0;
    const int nUpgrade = [this]() {
        QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(m_nQualityId);
        return pQuality ? pQuality->getUpgradeCount() : 0;
    }();
    // An older name ask no longer matters, whatever this unit is.
    ++m_nNameRequest;
    switch (m_nTargetType) {
        case kUnitRole: {
            nQuality = QualityUpgradeClientTable::getQuality(m_nQualityId);
            strSkills = MstKingSkillClientTable::skillTextOf(m_nMstKingId, nQuality);
            requestKingName(nUpgrade);
            break;
        }
        case kUnitMonster:
            readMonster(strName, strSkills, nQuality);
            break;
        case kUnitPet:
            nQuality = QualityUpgradeClientTable::getQuality(m_nQualityId);
            if (PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecordForKey(Utils::convertToString(m_nPetBaseId))) {
                PetSkillClientVo* pRow = PetSkillClientTable::indexRecord(m_nPetBaseId, nQuality);
                strSkills = pRow ? pRow->getClientSkill() : "";
                strName = nameWithUpgrade(pPet->getName(), nUpgrade);
            }
            break;
        default:
            break;
    }
    updateSkillVector(strSkills);
    showName(strName, nQuality);
}

void SkillShortTipBoardOther::requestKingName(int nUpgradeCount)
{
    UserProtocol::SendAttributes request;
    request.playerId = m_llFriendId;
    request.keys.push_back(RoleKey::kRoleName);
    const int nRequest = m_nNameRequest;
    // The board may be closed and dropped before the reply: it stays alive until one of the two answers.
    retain();
    request.send(
        [this, nRequest, nUpgradeCount](const UserProtocol::AttributesVO& reply) {
            if (nRequest == m_nNameRequest && reply.present && m_pLbPetName)
                m_pLbPetName->setText(nameWithUpgrade(nameFromReply(reply), nUpgradeCount));
            release();
        },
        [this]() { release(); });
}
