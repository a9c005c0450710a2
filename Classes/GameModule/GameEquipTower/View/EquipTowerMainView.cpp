/*
 * Shows the tower manager's state on screen; floor, resets and rewards are read from the manager
 * at each refresh, not stored here. Entering the screen registers it as a listener, redraws it and
 * asks for the friends' records. The rewards button and a tap on the map only send requests, and
 * their boards open when the replies arrive through the listener calls. Boards are built once and
 * reused, each holding one reference that the destructor gives back.
 */
#include "GameModule/GameEquipTower/View/EquipTowerMainView.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "GameModule/GameEquipTower/View/EquipTowerFormatAlterBoard.h"
#include "GameModule/GameEquipTower/View/EquipTowerMapComp.h"
#include "GameModule/GameEquipTower/View/EquipTowerResetBoard.h"
#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kLayout = "EquipTower/EquipTowerMainView";
const int kJadeShopTab = 2;

// Creates a board with new and init on first use; the view keeps it.
template <class Board>
Board* keptBoard(Board*& pBoard)
{
    // A failed build leaves the caller's pointer null, so the next call tries again and callers
    // must check the result.
    if (pBoard) return pBoard;
    Board* pMade = new Board();
    if (!pMade->init()) {
        CCLog("EquipTowerMainView: a tower board could not be built");
        delete pMade;
        return nullptr;
    }
    pMade->autorelease();
    // autorelease gives up the reference that new made, and retain takes the one the view owns
    // until its destructor. Without it the board would die when the pool drains.
    pMade->retain();
    pBoard = pMade;
    return pBoard;
}
}  // namespace

EquipTowerMainView::EquipTowerMainView() = default;

EquipTowerMainView::~EquipTowerMainView()
{
    if (m_bListening)
        if (EquipTowerManager* pTower = Singleton<EquipTowerManager>::peekInstance())
            pTower->getTowerNotify().removeNotifyInterface(this);
    // The scroll view is a child node and is still alive while this body runs. Clearing the
    // delegate keeps it from calling back into a view that is being destroyed.
    if (m_pScrollView) m_pScrollView->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_pMap);
    CC_SAFE_RELEASE(m_pResetBoard);
    CC_SAFE_RELEASE(m_pFormatBoard);
    CC_SAFE_RELEASE(m_pRewardsBoard);
}

bool EquipTowerMainView::init()
{
    if (!CCNode::init()) return false;
    if (!initWidgetLayer((kLayout + ejExtension).c_str(), this,
                         initbuttoneventselector(EquipTowerMainView::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    // The update methods use these widgets without null checks, so a failed binding has to fail
    // init.
    if (!::bindWidgets(pRoot, {{"box_scroll", m_pBoxScroll},
                               {"lb_resetcount", m_pLabelResetCount},
                               {"box_reset_count", m_pResetPanel},
                               {"box_system_bar", m_pSystemBarPanel},
                               {"lb_jadenum_", m_pLabelJadeCount, 1},
                               {"img_select_", m_pLayerImgFinish, 1},
                               {"lb_layer_", m_pLayerList, 1}}))
        return false;

    m_pSystemBar = GameSystemBar::create();
    m_pSystemBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewEquipTower, false);
    m_pSystemBar->setUIPanelHide(m_pResetPanel);
    m_pSystemBar->setAnchorPoint(ccp(1, 0));
    m_pSystemBar->setPosition(CCPointZero);
    m_pSystemBarPanel->addNode(m_pSystemBar);

    m_pMap = EquipTowerMapComp::create();
    // The destructor releases this reference, so m_pMap stays valid for the view's whole life,
    // whatever the scroll view does with its container.
    m_pMap->retain();
    m_pScrollView = CCScrollViewTouchContainer::create(m_pBoxScroll->getSize(), m_pMap);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setTouchEnabled(true);
    // The view bounces, so it leaves unanimated offsets alone: scrollViewDidScroll keeps them in bounds.
    m_pScrollView->setBounceable(true);
    m_pScrollView->setPosition(CCPointZero);
    m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    m_pBoxScroll->addNode(m_pScrollView);
    m_pScrollView->setContainerTouchEnabled(true);

    // A reset board that cannot be built does not fail the screen; onClickBtnReset checks the
    // pointer before opening it.
    keptBoard(m_pResetBoard);
    return true;
}

void EquipTowerMainView::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_exchange", "btn_reset", "btn_all_rwd"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(EquipTowerMainView::onUIButton));
}

void EquipTowerMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // Registering comes before the request below, so that the reply finds the view listening.
    if (!m_bListening) Singleton<EquipTowerManager>::instance()->getTowerNotify().addNotifyInterface(this);
    m_bListening = true;
    // Changes made while the view was off screen were not told to it, so everything is redrawn
    // now.
    onUpdateEquipTowerMainView();
    Singleton<EquipTowerManager>::instance()->reqFriendsRecords();
}

void EquipTowerMainView::onExit()
{
    CCAutoUILayer::onExit();
    // Leaving the notifier here means an off-screen view neither redraws nor opens boards on a
    // reply.
    if (m_bListening) Singleton<EquipTowerManager>::instance()->getTowerNotify().removeNotifyInterface(this);
    m_bListening = false;
}

void EquipTowerMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    Sound::playClick();
    const std::string strName = pButton->getName();
    // Buttons are told apart by their layout names, the same three that initButtonEvents
    // registers; any other name only plays the click.
    if (strName == "btn_exchange")
        BoardRoutes::open(routes::ShopExchange{kJadeShopTab, kShopExchangeJade});
    else if (strName == "btn_reset")
        onClickBtnReset();
    else if (strName == "btn_all_rwd")
        Singleton<EquipTowerManager>::instance()->reqGetTotalRewards();
}

void EquipTowerMainView::onClickBtnReset()
{
    // With no reset left the player gets the manager's tip in place of the board.
    if (Singleton<EquipTowerManager>::instance()->getCanResetCount() < 1) {
        EquipTowerManager::showResetErrorTips();
        return;
    }
    if (m_pResetBoard) m_pResetBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void EquipTowerMainView::onUpdateEquipTowerMainView()
{
    // The slots are first refreshed from the floor numbers their labels already show;
    // updateRwdPanel then writes the elite floors from the manager's list over them.
    updateMyTowerLayerIndex();
    updateRwdPanel();
    updateMyResetCountLeft();
    updateTowerMapList();
}

void EquipTowerMainView::onUpdateFriendTowerDetail()
{
    updateTowerMapList();
}

int EquipTowerMainView::slotFloor(int nSlot) const
{
    const std::string strText = m_pLayerList[nSlot]->getStringValue();
    const int nFloor = Utils::converToInt(strText);
    // The number comes from label text, so it is looked up before use. A nonzero result therefore
    // has a floor row, which lets updateMyTowerLayerIndex read the jade count without a null
    // check.
    if (Singleton<EquipTowerManager>::instance()->getTowerPositionBaseVo(nFloor)) return nFloor;
    CCLog("EquipTowerMainView: elite slot %d shows \"%s\", not a floor of the tower; the slot is left", nSlot + 1,
          strText.c_str());
    return 0;
}

void EquipTowerMainView::showSlot(int nSlot, int nFloor, int nJade)
{
    // A floor counts as passed once the player's floor has reached it: at floor 10 the slot of
    // floor 10 is marked and green, that of floor 15 is not.
    const bool bPassed = Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer() >= nFloor;
    m_pLayerImgFinish[nSlot]->setVisible(bPassed);
    m_pLabelJadeCount[nSlot]->setText(Utils::convertToString(nJade));
    m_pLabelJadeCount[nSlot]->setColor(bPassed ? gQualityGreen : gLightWhiteLabelContent);
}

void EquipTowerMainView::updateMyTowerLayerIndex()
{
    for (int i = 0; i < kEliteSlots; ++i) {
        const int nFloor = slotFloor(i);
        if (nFloor == 0) continue;
        m_pLayerImgFinish[i]->setVisible(Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer() >= nFloor);
        m_pLabelJadeCount[i]->setText(Utils::convertToString(Singleton<EquipTowerManager>::instance()->getTowerPositionBaseVo(nFloor)->getJadeCount()));
    }
}

void EquipTowerMainView::updateRwdPanel()
{
    std::vector<int> elite;
    Singleton<EquipTowerManager>::instance()->getTowerElitePosList(elite);
    // The size test also makes elite[kEliteSlots] a valid index. With eight elite floors the log
    // names the seventh, the first one without a slot.
    if (elite.size() > static_cast<std::size_t>(kEliteSlots))
        CCLog("EquipTowerMainView: %d elite floors, %d slots; floors from %d on are not shown",
              static_cast<int>(elite.size()), kEliteSlots, elite[kEliteSlots]);
    // Both limits matter: a longer list stops at the last slot, and a shorter one leaves the
    // remaining slots as they were.
    for (std::size_t i = 0; i < elite.size() && i < static_cast<std::size_t>(kEliteSlots); ++i) {
        const int nSlot = static_cast<int>(i);
        m_pLayerList[nSlot]->setStringValue(Utils::convertToString(elite[i]));
        showSlot(nSlot, elite[i], Singleton<EquipTowerManager>::instance()->getTowerPositionBaseVo(elite[i])->getJadeCount());
    }
}

void EquipTowerMainView::updateMyResetCountLeft()
{
    m_pLabelResetCount->setText(
        Singleton<LocalString>::instance()->replaceString("15_equipTowerResetCountLeftTips", Singleton<EquipTowerManager>::instance()->getCanResetCount()));
}

float EquipTowerMainView::mapOffsetOfLayer(int nLayer)
{
    // Integer division picks the screen: floor 4 gives 4 / 5 = 0 and offset 0, floor 7 gives 1 and
    // -638, and floor 10 or above stays at -1276. Offsets are negative because the map moves down
    // to show its upper part.
    return nLayer < 10 ? -static_cast<float>(kScreenHeight) * static_cast<float>(nLayer / 5)
                       : -2.0f * static_cast<float>(kScreenHeight);
}

void EquipTowerMainView::updateTowerMapList()
{
    // The view height has to be set before the offset, because scrollViewDidScroll works out the
    // lowest allowed offset from it. Each call also brings the map back to the player's own
    // screen, after a friends' update too.
    m_pScrollView->setViewSize(CCSize(m_pBoxScroll->getSize().width, WinEnv::screenWinRect().rect().size.height));
    m_pScrollView->setContentOffset(ccp(0, mapOffsetOfLayer(Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer())), false);
    m_pMap->updateMapComp();
}

void EquipTowerMainView::scrollViewDidScroll(CCScrollViewEx* pView)
{
    // Only the map's own scroll view is handled; the clamp below uses m_pMap's height.
    if (pView != m_pScrollView) return;
    const float fY = pView->getContentOffset().y;
    // A map shorter than the view rests at 0; setting the offset tells this again, so only a move is set.
    const float fBottom = std::min(0.0f, pView->getViewSize().height - m_pMap->getContentSize().height);
    // With a view 640 high and a map 1900 high the range is -1260 to 0: an offset of -1300 becomes
    // -1260, and 50 becomes 0.
    const float fClamped = std::max(fBottom, std::min(0.0f, fY));
    if (fClamped != fY) pView->setContentOffset(ccp(0, fClamped), false);
}

// Answers the request a tap on the floor to fight sends, so the formation board opens only once
// the floor's data has arrived.
void EquipTowerMainView::onViewEquipTowerCurLayer()
{
    Sound::playClick();
    onOpenTowerFormat();
}

void EquipTowerMainView::onOpenTowerFormat()
{
    // The board is built on the first fight and reused later; if it cannot be built, nothing
    // opens.
    if (EquipTowerFormatAlterBoard* pBoard = keptBoard(m_pFormatBoard))
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void EquipTowerMainView::onViewTowerAllRwdToday(const std::vector<EquipTowerProtocol::RewardVO>& rewards)
{
    TowerAllRwdBoardToday* pBoard = keptBoard(m_pRewardsBoard);
    if (!pBoard) return;
    // The list is handed over before the push, so the reused board opens with the new rewards and
    // not those of its last showing.
    pBoard->setTowerRwdList(rewards);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
