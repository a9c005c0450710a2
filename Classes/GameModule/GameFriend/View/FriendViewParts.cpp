#include "GameModule/GameFriend/View/FriendViewParts.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/PetModel.h"
#include "GameModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/Head.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace FriendViewParts {

void playSound(int nAudioId)
{
    Singleton<SoundManager>::instance()->playEffectById(nAudioId, false);
}

int friendLimit(int nLevel, int nVip, int* pLevelSize)
{
    UpgradeConfigVo* pLevel = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pLevel) CCLog("FriendViewParts: %s has no level %d; its friend size counts 0", UpgradeConfig, nLevel);
    if (!pVip) CCLog("FriendViewParts: %s has no level %d; its friend addition counts 0", VipConfig, nVip);
    const int nLevelSize = pLevel ? pLevel->getFriendSize() : 0;
    if (pLevelSize) *pLevelSize = nLevelSize;
    return nLevelSize + (pVip ? pVip->getFriendNumAdd() : 0);
}

void fillHead(ui::Widget* pHeadButton, const FriendElementVo* pFriend)
{
    if (!pHeadButton) return;
    pHeadButton->removeAllNodes();
    if (!pFriend) return;
    int nQuality = 0;
    if (QualityUpgradeClientTable::indexRecord(pFriend->m_nQualityIdentity))
        nQuality = QualityUpgradeClientTable::getQuality(pFriend->m_nQualityIdentity);
    else
        CCLog("FriendViewParts: player %lld has quality identity %d, which QualityUpgradeClient lacks; quality 0",
              pFriend->m_lPlayerId, pFriend->m_nQualityIdentity);
    HeadExt* pHead = HeadExt::create();
    pHead->setHeadId(Singleton<MstKingManager>::instance()->getMstKingIconByHeroIdAndStar(pFriend->m_nHeroId,
                                                                                          pFriend->m_nStar));
    pHead->setQuality(nQuality);
    pHead->setHeadName("");
    pHead->setHeadStar(pFriend->m_nStar);
    pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    pHeadButton->addNode(pHead);
}

void holdRecord(FriendElementVo*& pSlot, FriendElementVo* pFriend)
{
    CC_SAFE_RETAIN(pFriend);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pFriend;
}

std::string ownName()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->valueForKeyRF(RoleKey::kRoleName).getValue() : std::string();
}

long long ownId()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getLongAttribute(RoleKey::kPlayerId) : 0;
}

int ownLevel()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(RoleKey::kLevel) : 0;
}

int ownVip()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(RoleKey::kVipLevel) : 0;
}

std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

std::string textWith(const char* pszKey, const std::string& strValue)
{
    return Singleton<LocalString>::instance()->replaceString(pszKey, strValue);
}

CCWidgetBoxSwitch* makeSwitch(ui::Widget* pRoot, const char* pszFirst, const char* pszSecond)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    pSwitch->retain();
    pSwitch->registerUIWidgetByName(pszFirst, pRoot);
    pSwitch->registerUIWidgetByName(pszSecond, pRoot);
    return pSwitch;
}

CCRect worldRect(ui::Widget* pWidget)
{
    return pWidget ? Utils::getNodeWorldRect(pWidget) : CCRectZero;
}

}  // namespace FriendViewParts
