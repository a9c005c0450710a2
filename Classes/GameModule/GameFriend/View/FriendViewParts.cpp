/*
 * Draws a friend's head into a button and swaps the reference-counted record that a row or board
 * shows.
 */
#include "GameModule/GameFriend/View/FriendViewParts.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/Head.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace FriendViewParts {

void fillHead(ui::Widget* pHeadButton, const FriendElementVo* pFriend)
{
    if (!pHeadButton) return;
    // Cleared before the record is checked, so a null record leaves the button empty instead of
    // showing the former player.
    pHeadButton->removeAllNodes();
    if (!pFriend) return;
    int nQuality = 0;
    // Tested first, so getQuality() is asked only for identities that have a row.
    if (QualityUpgradeClientTable::indexRecord(pFriend->m_nQualityIdentity))
        nQuality = QualityUpgradeClientTable::getQuality(pFriend->m_nQualityIdentity);
    else
        CCLog("FriendViewParts: player %lld has quality identity %d, which QualityUpgradeClient lacks; quality 0",
              pFriend->m_lPlayerId, pFriend->m_nQualityIdentity);
    HeadExt* pHead = HeadExt::create();
    pHead->setHeadId(MstKingLookup::getMstKingIconByHeroIdAndStar(pFriend->m_nHeroId, pFriend->m_nStar));
    pHead->setQuality(nQuality);
    pHead->setHeadName("");
    pHead->setHeadStar(pFriend->m_nStar);
    pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    pHeadButton->addNode(pHead);
}

void holdRecord(FriendElementVo*& pSlot, FriendElementVo* pFriend)
{
    // Retaining before releasing matters when both are the same object: a count of 1 goes to 2 and
    // back to 1, while the other order would reach 0 and delete it.
    CC_SAFE_RETAIN(pFriend);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pFriend;
}

}  // namespace FriendViewParts
