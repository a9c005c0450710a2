/*
 * Lays out a combination's members from left to right, rebuilding everything on each call. The
 * sorted ids fix the slots, the heads are placed by slot, and the plus signs go into the gaps. A
 * null combination leaves the node empty.
 */
#include "GameModule/GameAchievement/View/CombinationHead.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/RaceTypeListComp.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const float CombinationHead::kStep = 140;
const float CombinationHead::kPlusOffset = 112;

namespace {
const float kLineY = 70;
const float kPlusSize = 28;
}  // namespace

bool sortMemberPet(int nLeft, int nRight)
{
    return nLeft < nRight;
}

void CombinationHead::setCombinationMember(PetCombinationVo* pCombination)
{
    removeAllChildren();
    m_pCombination = pCombination;
    m_memberIds.clear();
    if (!pCombination) return;
    const std::vector<PetElementVo*> owned = Singleton<PetEnlistManager>::instance()->getAllPetsRecruited();
    m_memberIds = combinationMembers(pCombination->getCondition());
    std::sort(m_memberIds.begin(), m_memberIds.end(), sortMemberPet);
    for (std::size_t i = 0; i < m_memberIds.size(); ++i) {
        RacePetHead* pHead = RacePetHead::create();
        if (!pHead) continue;
        // Must come before setPetDetail, which reads this flag to decide whether to work out the
        // new marker.
        pHead->setShowEnable(false);
        pHead->setPetDetail(m_memberIds[i]);
        pHead->setAnchorPoint(ccp(0, 0.5f));
        // The anchor is the left edge, so heads start at 0, 140, 280 and so on; a head that could
        // not be created leaves its slot empty.
        pHead->setPosition(ccp(kStep * i, kLineY));
        pHead->setCoverBlack(!ownsPet(owned, m_memberIds[i]));
        addChild(pHead);
    }
    // Written as i + 1 because size() - 1 would wrap around for an empty list. Three members give
    // signs centred at 112 and 252.
    for (std::size_t i = 0; i + 1 < m_memberIds.size(); ++i) {
        CCNode* pPlus = ComponentFactory::createImageOrEmpty("icon_add.png", 14, 14);
        pPlus->setContentSize(CCSize(kPlusSize, kPlusSize));
        pPlus->setAnchorPoint(ccp(0.5f, 0.5f));
        pPlus->setPosition(ccp(kPlusOffset + kStep * i, kLineY));
        addChild(pPlus);
    }
}
