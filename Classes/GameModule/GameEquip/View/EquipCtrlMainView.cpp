/*
 * Builds the enhancement window's content and keeps one of its four tabs active. init loads the
 * layout, creates a component for each tab, then sets up the box switch, the tab bar and the
 * resource bar. On entering, the enter type held by EquipCtrl picks the tab; a selection arrives
 * in onSelectItem, which shows the matching box and passes the number to setEquipCtrlPageState.
 * That method resets the components and primes the chosen one. Tab numbers, box names and the page
 * state share the numbering 1 to 4, so they must change together.
 */
#include "GameModule/GameEquip/View/EquipCtrlMainView.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlRefineComp.h"
#include "GameModule/GameEquip/View/EquipCtrlRuleRemarkBoard.h"
#include "GameModule/GameEquip/View/EquipCtrlSmeltComp.h"
#include "GameModule/GameEquip/View/EquipCtrlTransferComp.h"
#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlMainView.ExportJson";
}  // namespace GAME_UNITY_ID

// The box of each tab, by tab number.
const char* const kTabBoxes[] = {"", "box_upgrade", "box_transfer", "box_smelt", "box_refine"};

// Takes a reference of the view's own on the component, besides the one its box holds, and the
// destructor gives it back. A failed creation yields null and does not stop the window, which is
// why later code tests each component before using it.
template <class Tab>
Tab* addTab(Widget* pBox)
{
    Tab* pTab = Tab::create();
    if (!pTab) return nullptr;
    pTab->retain();
    if (pBox) pBox->addNode(pTab);
    return pTab;
}

}  // namespace

// Releases exactly the members this class retained. The resource bar is absent because init takes
// no reference on it. Members never created are still null, which the macro skips, so this also
// works after an init that failed early.
EquipCtrlMainView::~EquipCtrlMainView()
{
    CC_SAFE_RELEASE(m_pCtrlTypeSwitch);
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pUpgradeComp);
    CC_SAFE_RELEASE(m_pSmeltComp);
    CC_SAFE_RELEASE(m_pTransferComp);
    CC_SAFE_RELEASE(m_pRefineComp);
    CC_SAFE_RELEASE(m_pRuleBoard);
}

EquipCtrlMainView* EquipCtrlMainView::create()
{
    EquipCtrlMainView* pView = new EquipCtrlMainView();
    if (!pView->init()) {
        pView->release();
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

bool EquipCtrlMainView::init()
{
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(EquipCtrlMainView::initButtons))) return false;
    Widget* pRoot = getRootUIWidget();
    // The four boxes are required, whereas the resource panel bound further down is optional: its
    // result is ignored and the pointer is tested before use.
    if (!bindWidgets(pRoot, {{"box_upgrade", m_pBoxUpgrade},
                             {"box_transfer", m_pBoxTransfer},
                             {"box_smelt", m_pBoxSmelt},
                             {"box_refine", m_pBoxRefine}}))
        return false;
    m_pUpgradeComp = addTab<EquipCtrlUpgradeComp>(m_pBoxUpgrade);
    m_pSmeltComp = addTab<EquipCtrlSmeltComp>(m_pBoxSmelt);
    m_pTransferComp = addTab<EquipCtrlTransferComp>(m_pBoxTransfer);
    m_pRefineComp = addTab<EquipCtrlRefineComp>(m_pBoxRefine);
    initCtrlTypeSwitch();
    initTabBar();
    ::bindWidgets(pRoot, {{"box_equip_respanel", m_pBoxResPanel}});
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal().energy());
    m_pResBar->setAnchorPoint(CCPointZero);
    if (m_pBoxResPanel) m_pBoxResPanel->addNode(m_pResBar);
    // Only the tab shown takes touches, from the start.
    setCtrlMainViewEnable(true);
    return true;
}

void EquipCtrlMainView::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_quest", this, uibuttoneventselector(EquipCtrlMainView::onUIButton));
}

void EquipCtrlMainView::initCtrlTypeSwitch()
{
    m_pCtrlTypeSwitch = CCWidgetBoxSwitch::create();
    m_pCtrlTypeSwitch->retain();
    // Starts at 1 because entry 0 of the box names is only a filler that lets a tab number serve
    // as the index.
    for (int nTab = kEquipCtrlUpgrade; nTab <= kEquipCtrlRefine; ++nTab)
        m_pCtrlTypeSwitch->registerUIWidgetByName(kTabBoxes[nTab], getRootUIWidget());
    m_pCtrlTypeSwitch->switchToWidgetByName(kTabBoxes[kEquipCtrlUpgrade]);
}

void EquipCtrlMainView::initTabBar()
{
    m_pTabBar = CCTabBarText::create("", getRootUIWidget(), "tab_upgrade", "tab_transfer", "tab_smelt", "tab_refine",
                                     NULL);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("lb_upgrade", "lb_transfer", "lb_smelt", "lb_refine", NULL);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->retain();
    m_pTabBar->update();
}

void EquipCtrlMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // Registered before the page is selected below, so that a notification raised by that
    // selection can reach onSelectItem. onExit removes the listener again, keeping the two calls
    // paired.
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    // Stays hidden on entry until playResBarFadeAction shows it and starts its animation.
    if (m_pResBar) m_pResBar->setVisible(false);
    int nTab = Singleton<EquipCtrl>::instanceInit()->getEnterType();
    // Entering on a target piece has no tab number of its own: 5 becomes 1 here, while 3 stays 3.
    // A value such as 0 or 6 is logged below and also falls back to 1.
    if (nTab == EquipCtrl::kEnterUpgradeTarget) nTab = kEquipCtrlUpgrade;
    if (nTab < kEquipCtrlUpgrade || nTab > kEquipCtrlRefine) {
        CCLog("EquipCtrlMainView: no tab for enter type %d, the upgrade tab shows", nTab);
        nTab = kEquipCtrlUpgrade;
    }
    m_pTabBar->setSelectPage(nTab);
}

void EquipCtrlMainView::onExit()
{
    CCAutoUILayer::onExit();
    m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
}

void EquipCtrlMainView::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    // The range test protects the lookup in the box names; an index outside it leaves the visible
    // box as it was.
    if (nIndex >= kEquipCtrlUpgrade && nIndex <= kEquipCtrlRefine)
        m_pCtrlTypeSwitch->switchToWidgetByName(kTabBoxes[nIndex]);
    setEquipCtrlPageState(nIndex);
}

void EquipCtrlMainView::setEquipCtrlPageState(int nState)
{
    // The state starts as the upgrade tab, so a first selection of that tab returns here, without
    // the resets or the default choice below.
    if (nState == m_nPageState) return;
    m_nPageState = nState;
    // Touches are taken from all tabs before the resets, and the switch then gives them back to
    // the chosen one alone. A state outside the four leaves them all off.
    enableTabs(false, false, false, false);
    Singleton<EquipManager>::instance()->resetSmeltState();
    if (m_pSmeltComp) m_pSmeltComp->resetSmeltPage();
    if (m_pTransferComp) m_pTransferComp->resetTransferState();
    if (m_pUpgradeComp) m_pUpgradeComp->resetUpgradeState();
    if (m_pRefineComp) m_pRefineComp->resetRefineState();
    switch (nState) {
        case kEquipCtrlUpgrade:
            if (m_pUpgradeComp) {
                m_pUpgradeComp->setUpgradeCompEnabled(m_bMainViewTouchEnabled);
                m_pUpgradeComp->onDefaultSelectEquip();
            }
            break;
        case kEquipCtrlTransfer:
            if (m_pTransferComp) {
                m_pTransferComp->setTransferCompEnabled(true);
                m_pTransferComp->updateTransferPage();
            }
            break;
        case kEquipCtrlSmelt:
            if (m_pSmeltComp) {
                m_pSmeltComp->setSmeltMainViewEnabled(true);
                m_pSmeltComp->updateSmeltPage();
            }
            break;
        case kEquipCtrlRefine:
            if (m_pRefineComp) {
                m_pRefineComp->setRefineCompEnabled(true);
                m_pRefineComp->onDefaultSelectEquip();
            }
            break;
        default:
            break;
    }
}

// Combines the flag with the page state: on the smelt tab, true enables the smelt component alone,
// and false disables all four. The flag is stored because a later change to the upgrade tab reads
// it.
void EquipCtrlMainView::setCtrlMainViewEnable(bool bEnabled)
{
    m_bMainViewTouchEnabled = bEnabled;
    setTouchEnable(bEnabled);
    enableTabs(bEnabled && m_nPageState == kEquipCtrlUpgrade, bEnabled && m_nPageState == kEquipCtrlTransfer,
               bEnabled && m_nPageState == kEquipCtrlSmelt, bEnabled && m_nPageState == kEquipCtrlRefine);
}

void EquipCtrlMainView::enableTabs(bool bUpgrade, bool bTransfer, bool bSmelt, bool bRefine)
{
    if (m_pUpgradeComp) m_pUpgradeComp->setUpgradeCompEnabled(bUpgrade);
    if (m_pTransferComp) m_pTransferComp->setTransferCompEnabled(bTransfer);
    if (m_pSmeltComp) m_pSmeltComp->setSmeltMainViewEnabled(bSmelt);
    if (m_pRefineComp) m_pRefineComp->setRefineCompEnabled(bRefine);
}

void EquipCtrlMainView::playResBarFadeAction()
{
    if (!m_pResBar) return;
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
}

void EquipCtrlMainView::onUIButton(Button* pButton)
{
    Sound::playClick();
    if (!pButton || std::string(pButton->getName()) != "btn_quest") return;
    // The board is created at the first press and then kept for reuse. If creation fails the
    // pointer stays null, so the next press tries again.
    if (!m_pRuleBoard) {
        m_pRuleBoard = EquipCtrlRuleRemarkBoard::create();
        if (!m_pRuleBoard) return;
        m_pRuleBoard->retain();
    }
    // Set at each press, since the kept board may last have shown another tab's rules. The cast
    // passes the tab bar's index straight on, so the rule types must follow the tab numbering.
    m_pRuleBoard->setEquipCtrlRuleType(static_cast<EquipCtrlRuleRemarkType>(m_pTabBar->getCurrentSelectedIndex()));
    m_pRuleBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}
