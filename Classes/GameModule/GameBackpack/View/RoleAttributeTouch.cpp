// The hero sheet's touches: swipes page through the units, taps pick an equipment slot; and the talent
// button.

#include <cmath>
#include <cstring>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/UITipTab.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kSwipeDistance = 50;
const float kTapSlack = 10;
const float kSwapBlock = 0.8f;
const ccColor3B kTalentTipColor = {169, 255, 0};
// The equipment box of owned goods.
}  // namespace

bool RoleAttributePanel::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!isBound()) return false;
    // Offered after the controls of its root (it lies under them): what is left of its area is its own.
    const CCPoint location = pTouch->getLocation();
    if (!Utils::getNodeWorldRect(m_pScrollWidget).containsPoint(location)) return false;
    m_touchStart = location;
    m_bTouchDown = true;
    return true;
}

void RoleAttributePanel::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    if (!m_bTouchDown) return;
    const CCPoint location = pTouch->getLocation();
    if (std::fabs(location.x - m_touchStart.x) > kSwipeDistance) {
        // A swipe to the left brings the next unit.
        changePlayer(location.x < m_touchStart.x);
        m_bTouchDown = false;
    }
}

void RoleAttributePanel::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    if (m_bTouchDown) {
        const CCPoint location = pTouch->getLocation();
        if (std::fabs(location.x - m_touchStart.x) < kTapSlack && std::fabs(location.y - m_touchStart.y) < kTapSlack) {
            const int nSlot = touchEquipIdx(location);
            if (nSlot >= 1) clickEquipIcon(nSlot);
        }
    }
    m_bTouchDown = false;
}

void RoleAttributePanel::ccTouchCancelled(CCTouch*, CCEvent*)
{
    m_bTouchDown = false;
}

int RoleAttributePanel::touchEquipIdx(const CCPoint& worldPoint)
{
    GameNotify::postNotification(GuideEvent::RoleAttributePanel_touchEquipIdx_TouchEquipIcon, nullptr,
                                 nullptr);
    for (cocos2d::ui::Widget* pIcon : m_slotIcons) {
        // The slot as it is drawn: a widget's own rectangle starts at its lower left corner, whatever its
        // anchor; a rectangle centred on the anchor would leave three quarters of a slot dead.
        if (!pIcon || !pIcon->hitTest(worldPoint)) continue;
        const char* pszName = pIcon->getName();
        return pszName[strlen(pszName) - 1] - '0';
    }
    return 0;
}

void RoleAttributePanel::clickEquipIcon(int nSlot)
{
    EquipItemWidget* pSlot = getSlot(nSlot);
    if (m_bEquipTapLock || !pSlot) return;
    if (EquipMo* pPiece = pSlot->getEquipMo()) {
        Sound::playClick();
        Singleton<GoodsInfoBoard>::instance()->openWithPage(GoodsInfoBoard::kPageEquip, pPiece, nullptr);
        return;
    }
    if (pSlot->getEquipUsefullFlag())
        m_clickEvents.notifyInterface([](IRoleAtrPanelClickEvent* pListener) { pListener->showUsefullEquip(); });
}

void RoleAttributePanel::changePlayer(bool bNext)
{
    if (m_bIsSwapping) {
        // A second swipe while the last one settles is kept and taken when it has settled.
        m_nQueuedSwap = bNext ? 1 : -1;
        return;
    }
    m_bIsSwapping = true;
    scheduleOnce(schedule_selector(RoleAttributePanel::resetSwappingState), kSwapBlock);
    const int nCount = static_cast<int>(m_idVec.size());
    if (nCount < 2 || m_nCurrentIndex == -1 || !isBound()) return;
    m_pFightHelper->stopAnimation();
    m_nCurrentIndex = bNext ? (m_nCurrentIndex + 1) % nCount : (m_nCurrentIndex + nCount - 1) % nCount;
    // The list starts with the monster king.
    m_bIsKing = m_nCurrentIndex == 0;
    Singleton<RoleManager>::instance()->setIsRole(m_bIsKing);
    m_pPageDots->setCurrentPage(m_nCurrentIndex);
    m_llShownId = m_idVec[m_nCurrentIndex];
    setPlayerAttribute();
    setPlayerEquip();
    if (m_eRolePanelType == kRoleAttrPanelTeam) {
        const long long llId = m_llShownId;
        const bool bKing = m_bIsKing;
        m_clickEvents.notifyInterface(
            [llId, bKing](IRoleAtrPanelClickEvent* pListener) { pListener->onChangeTeamAttrInfo(llId, bKing); });
    }
}

void RoleAttributePanel::resetSwappingState(float)
{
    m_bIsSwapping = false;
    const int nQueued = m_nQueuedSwap;
    m_nQueuedSwap = 0;
    if (nQueued != 0) changePlayer(nQueued > 0);
}

void RoleAttributePanel::openPotential(Button*)
{
    if (!ConditionRule::isSystemOpenById(SystemId::kTalent)) {
        const char* pszTip = Singleton<LocalString>::instance()->getStringByKey("18_levelLimitTips");
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(pszTip ? pszTip : "", kTalentTipColor);
        return;
    }
    Sound::playClick();
    // The king trains under his king id, a hero under its server id.
    const long long llUnit =
        m_bIsKing ? Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId) : m_llShownId;
    Singleton<PotentialManager>::instance()->setPlayerId(llUnit);
    BoardRoutes::open(routes::Potential{});
}
