/*
 * Turns a unit's skill text into a column of rows. setDetial picks the king or pet table by unit
 * type, splits the text at "|" and gives each piece to a SkillDescNode, which splits it further.
 * Rows are added first and laid out once at the end.
 */
#include "GameModule/GameFight/View/SkillDescBar.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameFight/View/SkillDescNode.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kRowSpacing = 10;

namespace GAME_UNITY_ID {
bool isKingType(int nUnitType)
{
    return nUnitType == 0 || nUnitType == 1;
}
}  // namespace GAME_UNITY_ID

// A missing king table or an id without a record gives an empty text, so callers need no null
// check.
std::string skillTextOf(int nBaseId, int nUnitType)
{
    if (GAME_UNITY_ID::isKingType(nUnitType)) {
        MstKingTable* pTable = MstKingTable::sharedTable();
        MstKingVo* pKing = pTable ? pTable->indexMstKingVoByBaseId(nBaseId) : nullptr;
        return pKing ? pKing->getSkillDesc() : std::string();
    }
    PetBaseAttrVo* pPet = Singleton<PetEnlistManager>::instance()->getPetBaseVoByBaseId(nBaseId);
    return pPet ? pPet->getSkillDesc() : std::string();
}

}  // namespace

bool SkillDescBar::init()
{
    if (!CCAlignNode::init()) return false;
    setAlignMode(kNodeAlignLeft);
    return true;
}

void SkillDescBar::setDetial(int nBaseId, int nUnitType)
{
    // Old rows go before the lookup, so a unit without skill text does not keep the rows of the
    // one shown before.
    removeAllChildren();
    Utils::StringDeque skills;
    Utils::split(skillTextOf(nBaseId, nUnitType), "|", skills, true);
    for (const std::string& strSkill : skills) {
        SkillDescNode* pRow = SkillDescNode::create();
        if (!pRow) continue;
        if (!pRow->setCompDetail(strSkill)) {
            // Table data: one broken entry loses its row, not the whole list.
            CCLog("SkillDescBar: unit %d type %d: skill entry '%s' is not icon_title_description", nBaseId,
                  nUnitType, strSkill.c_str());
            continue;
        }
        addChild(pRow);
    }
    // Has to follow the loop, because it places the rows that are children by then.
    alignItemsVerticallyWithPadding(kRowSpacing, false);
}
