/*
 * Switches one window between four views: the tower, the list of evil monsters, the fight screen
 * and the handbook. Views are created on first use, retained, and swapped in the content root, so
 * a hidden view keeps its state. Tower and fight screen are usually shown in two steps: a pending
 * flag is set first, and the back... handler shows the view when the data arrives, pushing the
 * window if it is not open yet. The close button steps back through the views before it closes the
 * window.
 */
#include "GameModule/GameGoldMonster/View/GoldMonst.h"

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"
#include "GameModule/GameGoldMonster/View/VariationMstView.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kGoldMonsterMusic = 6;
const char* const kListTitle = "intruder";
const char* const kVariationTitle = "Variation";
const char* const kTowerTitle = "TowerMain";
}  // namespace

GoldMonst::GoldMonst()
{
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

GoldMonst::~GoldMonst()
{
    // The manager may no longer exist at this point, so its absence is accepted and there is
    // nothing to unsubscribe from.
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance()) pGold->m_goldMstEvents.removeNotifyInterface(this);
    // Unsubscribing comes before the release, because the release drops only this window's
    // reference and the view could live on with a listener that is gone.
    if (m_pTowerMain) m_pTowerMain->m_towerMainCBs.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pListPanel);
    CC_SAFE_RELEASE(m_pVariationView);
    CC_SAFE_RELEASE(m_pTowerMain);
    if (m_pHandbook) m_pHandbook->m_clickEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pHandbook);
}

void GoldMonst::initSingleton()
{
    m_uiAudioId = kGoldMonsterMusic;
    AudioFramePanel::initSingleton();
}

// Picks the first view from the open type. Only the list pushes the window here; the other two
// leave that to the back... handlers.
void GoldMonst::pushUIBoard(bool, CCCallFunc* pCallFunc)
{
    if (m_nOpenType == kViewList && m_bForceMonstList) {
        UIBoard::pushUIBoard(Push::kHideBelow, pCallFunc, Push::kNoLoadingTip, Push::kLoadNow);
        m_bPushed = true;
        openFightListCB();
        // Coming from an item source, the list stands alone and the fight screen is not prepared.
        if (m_nEntrance == kEntranceItemSource) return;
        // The evil monster's screen gets the fight record but stays hidden behind the list.
        giveVariationTheRecord(false);
    } else if (m_nOpenType == kViewVariation) {
        giveVariationTheRecord(true);
    } else if (m_nOpenType == kViewTower) {
        prepareTowerMain();
    }
}

bool GoldMonst::makeVariationView()
{
    if (m_pVariationView) return true;
    m_pVariationView = VariationMstView::create();
    if (!m_pVariationView) return false;
    m_pVariationView->retain();
    return true;
}

// Feeds the record already held by the manager through backEvilMst, as if it had just arrived.
// With bShow false the pending flag is off, so the handler updates the screen and stops before
// showing it.
void GoldMonst::giveVariationTheRecord(bool bShow)
{
    if (!makeVariationView()) return;
    m_bVariationPending = bShow;
    backEvilMst(Singleton<GoldMstManager>::instance()->getFightMstInfoVo());
    m_pVariationView->setPreViewType(m_nPreviousView);
    // The open type is used up: the next push goes to the tower unless another type is set first.
    m_nOpenType = kViewTower;
}

void GoldMonst::prepareTowerMain()
{
    if (!m_pTowerMain) {
        m_pTowerMain = TowerMainView::create();
        if (!m_pTowerMain) return;
        m_pTowerMain->retain();
        m_pTowerMain->m_towerMainCBs.addNotifyInterface(this, false);
    }
    // Set before the request, so that the answer finds the flag. If the window is already open,
    // the flag is cleared again below and the answer does not show the view a second time.
    m_bTowerPending = true;
    setModeuleName(kTowerTitle);
    displayModuleName();
    if (m_bPushed) {
        // The window is open: the tower shows now, and the coming state refreshes it.
        showInContent(m_pTowerMain);
        m_bTowerPending = false;
    }
    Singleton<GoldMstManager>::instance()->reqGetMstInteractInfo();
}

void GoldMonst::backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO&)
{
    // Answers also come when nobody is waiting to open the tower; those must not push the window
    // or replace the current view.
    if (!m_bTowerPending || !m_pTowerMain) return;
    if (!m_bPushed) UIBoard::pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    m_bPushed = true;
    showInContent(m_pTowerMain);
    m_bTowerPending = false;
}

void GoldMonst::openFightListCB()
{
    if (!m_pListPanel) {
        m_pListPanel = GoldMstListPanel::create();
        if (!m_pListPanel) return;
        m_pListPanel->retain();
    }
    showInContent(m_pListPanel);
    setModeuleName(kListTitle);
    displayModuleName();
}

void GoldMonst::openStoneCB()
{
    if (!m_pHandbook) {
        m_pHandbook = IllustratedHandbook::create();
        if (!m_pHandbook) return;
        m_pHandbook->retain();
        m_pHandbook->m_clickEvents.addNotifyInterface(this, false);
    }
    // The data is set before the reload, and both run at every opening because the retained
    // handbook is reused.
    m_pHandbook->setClassifyMonVolist();
    m_pHandbook->reloadData(true);
    showInContent(m_pHandbook);
}

void GoldMonst::onClickCallback(signed char, int nMonsterId, int nTabType)
{
    GameNotify::postNotification(GuideEvent::GoldMonst_onClickCallback_UIButton, nullptr, nullptr);
    if (!m_pTowerMain) return;
    showInContent(m_pTowerMain);
    // The monster picked in the handbook is handed to the tower once the tower is back on screen.
    m_pTowerMain->selectMstSit(nMonsterId, nTabType);
}

// Only prepares the fight screen and remembers where the player came from. The view appears when
// backEvilMst runs with the pending flag set.
void GoldMonst::openVariation(long long llEvilMstId, int nPreviousView)
{
    m_llVariationEvilMstId = llEvilMstId;
    if (!makeVariationView()) return;
    m_bVariationPending = true;
    m_nPreviousView = nPreviousView;
    m_pVariationView->setPreViewType(nPreviousView);
    setModeuleName(kVariationTitle);
    displayModuleName();
}

void GoldMonst::backEvilMst(const GoldMstProtocol::EvilMstInfoVO&)
{
    // Reads the manager's record instead of the argument, so the notification and the direct call
    // from giveVariationTheRecord end with the same data. An existing screen is refreshed even
    // when it is not about to be shown.
    if (m_pVariationView) m_pVariationView->setEvilMst(Singleton<GoldMstManager>::instance()->getFightMstInfoVo());
    if (!m_bVariationPending || !m_pVariationView) return;
    if (!m_bPushed) {
        UIBoard::pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        m_bPushed = true;
    }
    showInContent(m_pVariationView);
    m_bVariationPending = false;
    setModeuleName(kVariationTitle);
    displayModuleName();
}

void GoldMonst::showInContent(CCNode* pView)
{
    CCNode* pRoot = getUIRootLayer();
    // A view already in place is left alone, which avoids detaching and attaching it again.
    if (!pRoot || pView->getParent() == pRoot) return;
    // Removing the other views does not destroy them, because each was retained when it was
    // created.
    pRoot->removeAllChildren();
    pView->removeFromParent();
    pRoot->addChild(pView);
}

void GoldMonst::clearOpening()
{
    m_bForceMonstList = false;
    m_bPushed = false;
    m_nEntrance = kEntranceNone;
    m_nOpenType = kViewTower;
}

void GoldMonst::onCloseButton(CCObject* pSender)
{
    Sound::play(Sound::kBack);
    if (m_bForceMonstList && isAttached(m_pListPanel)) {
        // Copied because clearOpening resets the member to kEntranceNone. Reading the member
        // afterwards, a world map entrance would miss its branch below and reopen the tower
        // instead.
        const int nEntrance = m_nEntrance;
        if (nEntrance == kEntranceMainScreen || nEntrance == kEntranceItemSource || nEntrance == kEntranceWorldMap) {
            AudioFramePanel::onCloseButton(pSender);
            clearOpening();
        }
        if (nEntrance == kEntranceWorldMap) {
            if (BoardRoutes::open(routes::MapBackFromMonster{})) m_nOpenType = kViewTower;
        } else if (nEntrance == kEntranceNone) {
            // With no outside entrance the list gives way to the tower, and the cleared flag makes
            // the next press take the ordinary path.
            m_bForceMonstList = false;
            prepareTowerMain();
            m_nOpenType = kViewTower;
        }
        return;
    }
    if (isAttached(m_pVariationView)) {
        // Back to the view the monster was chosen from.
        const int nPrevious = m_pVariationView->getPreViewType();
        if (nPrevious == kViewList) {
            openFightListCB();
        } else if (nPrevious == kViewTower) {
            prepareTowerMain();
            if (m_pTowerMain && m_pTowerMain->getSystemBar()) m_pTowerMain->getSystemBar()->hideUIPanelCallBack(0.0f);
        }
        return;
    }
    // Handbook and list both lead back to the tower; only from the tower does the button close the
    // window.
    if (isAttached(m_pHandbook) || isAttached(m_pListPanel)) {
        prepareTowerMain();
    } else if (isAttached(m_pTowerMain)) {
        AudioFramePanel::onCloseButton(pSender);
        if (m_pTowerMain->getSystemBar()) m_pTowerMain->getSystemBar()->hideUIPanelCallBack(0.0f);
        m_bPushed = false;
    }
}

// Drops all four views, unsubscribing first while the pointers are still valid. The pointers
// become null, so the next opening builds the views anew and the destructor does not release them
// twice.
void GoldMonst::onSceneUnload()
{
    if (m_pTowerMain) m_pTowerMain->m_towerMainCBs.removeNotifyInterface(this);
    if (m_pHandbook) m_pHandbook->m_clickEvents.removeNotifyInterface(this);
    for (CCNode* pView : {static_cast<CCNode*>(m_pListPanel), static_cast<CCNode*>(m_pTowerMain),
                          static_cast<CCNode*>(m_pVariationView), static_cast<CCNode*>(m_pHandbook)})
        if (pView) pView->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pListPanel);
    CC_SAFE_RELEASE_NULL(m_pTowerMain);
    CC_SAFE_RELEASE_NULL(m_pVariationView);
    CC_SAFE_RELEASE_NULL(m_pHandbook);
    // With both flags off, a late answer cannot open the window again after the scene has gone.
    m_bVariationPending = false;
    m_bTowerPending = false;
    AudioFramePanel::onSceneUnload();
    m_bPushed = false;
}

void GoldMonst::onClose()
{
    AudioFramePanel::onClose();
    // Cleared on every close, so the next data handler knows it has to push the window again.
    m_bPushed = false;
}

void GoldMonst::setViewsTouchEnabled(bool bEnabled)
{
    // Touch is switched only on the view now attached; the retained ones off screen keep their
    // setting.
    if (isAttached(m_pListPanel)) m_pListPanel->setTouchEnable(bEnabled);
    if (isAttached(m_pVariationView)) m_pVariationView->setTouchEnable(bEnabled);
    if (isAttached(m_pTowerMain)) m_pTowerMain->setTouchEnable(bEnabled);
}
