/*
 * Puts a pet head component in the middle of this node and has PetEnlistManager fill its icon data
 * for the current target.
 */
#include "GameModule/GameArena/View/DefenceFormatPetHead.h"

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void DefenceFormatPetHead::initHeadComp()
{
    m_pHeadComp = HeadCompDefentPet::create();
    m_pHeadComp->setAnchorPoint(ccp(0.5f, 0.5f));
    // Uses the content size at the time of the call, so that must be set first: 100 by 80 gives
    // (50, 40).
    m_pHeadComp->setPosition(ccp(getContentSize().width / 2, getContentSize().height / 2));
    addChild(m_pHeadComp);
}

void DefenceFormatPetHead::fillHeadData(HeadIconData* pData)
{
    // Only a role target needs the hero's king id; for other types the hero is not looked up and 0
    // is passed.
    const int nKingId = m_nTargetType == kUnitRole
                            ? Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId)
                            : 0;
    Singleton<PetEnlistManager>::instance()->changeDefencePetHeadData(pData, m_llTargetId,
                                                                      static_cast<UnitType>(m_nTargetType), nKingId);
}
