/*
 * Fills the same pop-up for a unit of another player, using a quality identity set by the caller
 * in place of the player's own units. The base class's onOpen calls updatePetSkillDetail, which
 * reads skills and pet names from the tables. A king's name comes later through a callback, and a
 * running request number decides whether that answer still counts.
 */
#include "GameUI/SharedViews/SkillShortTipBoard.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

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
            // The local name stays empty for a king, so showName below sets the colour of the
            // quality on a blank label and the reply supplies the text.
            requestKingName(nUpgrade);
            break;
        }
        case kUnitMonster:
            readMonster(strName, strSkills, nQuality);
            break;
        case kUnitPet:
            nQuality = QualityUpgradeClientTable::getQuality(m_nQualityId);
            // The pet's name comes from its base record, not from the owned pets. Without that
            // record both name and skills stay empty.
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
    // The number is copied into the callback. If this ask is number 3 and the board is refreshed
    // before the reply, the member is 4 and the reply leaves the label alone.
    const int nRequest = m_nNameRequest;
    // The board may be closed and dropped before the reply: it stays alive until the answer.
    retain();
    Singleton<RoleManager>::instance()->reqPlayerName(
        m_llFriendId, [this, nRequest, nUpgradeCount](bool bAnswered, const std::string& strName) {
            if (bAnswered && nRequest == m_nNameRequest && m_pLbPetName)
                m_pLbPetName->setText(nameWithUpgrade(strName, nUpgradeCount));
            // Balances the retain above on each reply, used or not. It must stay the last step,
            // since it may destroy the board and with it the members read before.
            release();
        });
}
