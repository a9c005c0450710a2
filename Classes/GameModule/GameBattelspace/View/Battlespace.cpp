/*
 * Runs the battle hub window with its two entries, the gold monster and the arena, each opened by
 * a button or by its picture. Loading the scene binds the widgets into arrays indexed by entry,
 * and entering or enabling the board checks each entry's unlock condition against the role's level
 * and VIP level. The gold monster opens through a board route, while the arena is asked for
 * through its manager. Along the way the board posts guide events that carry the node of the
 * button concerned. Unloading clears the widget pointers, which the other methods test before use.
 */
#include "GameModule/GameBattelspace/View/Battlespace.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
const char* const kLayout = "Battlespace/Battlespace.ExportJson";
const char* const kModuleName = "Battlespace";
const float kGuideDelay = 0.4f;
// The unlock condition of each entry.
const int kEntryConditions[Battlespace::kEntries] = {16, 12};
// This and the name tables below run in step with the conditions above: the same index means the
// same entry in each. The strings have to match the names in the layout letter for letter.
const char* const kButtonNames[Battlespace::kEntries] = {"btn_goldMoster", "btn_arena"};
const char* const kImageNames[Battlespace::kEntries] = {"image_goldMonter", "image_arena"};
const char* const kTitleNames[Battlespace::kEntries] = {"goldMoster_text", "arena_text"};
const char* const kLockNames[Battlespace::kEntries] = {"goldMoster_lock", "arena_lock"};
const char* const kCoverNames[Battlespace::kEntries] = {"panel_goldMoster", "panel_arena"};

// A widget that was not bound gives null, so the guide events are still posted, only without a
// node.
CCNode* rendererOf(Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}
}  // namespace

void Battlespace::onSceneLoad()
{
    CCAutoUILayer* pLayer = CCAutoUILayer::create(kLayout, this, initbuttoneventselector(Battlespace::initButtons));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    for (int i = 0; i < kEntries; ++i) {
        ::bindWidgets(pRoot, {{kButtonNames[i], m_pBtnEnter[i]},
                              {kImageNames[i], m_pImageEnter[i]},
                              {kTitleNames[i], m_pBtnLab[i]},
                              {kLockNames[i], m_pLockLab[i]},
                              {kCoverNames[i], m_pLockPanel[i]}});
        // The pictures get their touch listener here, while the buttons are registered through
        // initButtons when the layer is created.
        if (m_pImageEnter[i])
            m_pImageEnter[i]->addTouchEventListener(this, toucheventselector(Battlespace::onClickImageCallback));
    }
    ::bindWidgets(pRoot, {{"battles_res", m_pBattleRes}});
    m_pResBar = GameResBar::create(ResBarBoxes().stamina().gold().crystal());
    if (m_pBattleRes) m_pBattleRes->addNode(m_pResBar);
    FramePanel::onSceneLoad();
}

// The pointers belong to the layer given up here. They are set to null so that a later call skips
// them instead of reaching into destroyed widgets.
void Battlespace::onSceneUnload()
{
    setWidgetLayer(nullptr);
    for (int i = 0; i < kEntries; ++i) {
        m_pBtnEnter[i] = nullptr;
        m_pImageEnter[i] = m_pBtnLab[i] = m_pLockPanel[i] = nullptr;
        m_pLockLab[i] = nullptr;
    }
    m_pBattleRes = nullptr;
    m_pResBar = nullptr;
    FramePanel::onSceneUnload();
}

void Battlespace::initButtons(CCWidgetLayer* pLayer)
{
    for (const char* pszName : kButtonNames)
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(Battlespace::onClickButton));
}

// Needs the widgets from onSceneLoad: without them the lock check finds only null pointers and
// draws nothing.
void Battlespace::onEnter()
{
    checkSystemOpen();
    palyUIAction(getActionByName("Animation0"), []() {});
    setModeuleName(kModuleName);
    displayModuleName();
    FramePanel::onEnter();
    // Paired with the removal in onExit, so the arena's notifier does not keep a board that has
    // left the stage.
    Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(this, true);
    // The guide events for the two buttons wait 0.4 seconds after entering. The delay is an action
    // of this node, so it does not advance while the node is off the stage.
    runAction(CCSequence::create(CCDelayTime::create(kGuideDelay),
                                 CCCallFunc::create(this, callfunc_selector(Battlespace::delayTimeCallback)), nullptr));
}

void Battlespace::onExit()
{
    Singleton<ArenaManager>::instance()->getArenaNotify().removeNotifyInterface(this);
    FramePanel::onExit();
}

void Battlespace::delayTimeCallback()
{
    GameNotify::postNotification(GuideEvent::Battlespace_onEnter_MonsterUIButton,
                                 rendererOf(m_pBtnEnter[kEntryGoldMonster]), nullptr);
    GameNotify::postNotification(GuideEvent::Battlespace_onEnter_ArenaUIButton,
                                 rendererOf(m_pBtnEnter[kEntryArena]), nullptr);
}

// The split serves the log alone: a level of "20" gives one part and is reported, "20_99" gives
// two and is not. Whether the system is open is decided by ConditionRule from the whole condition.
bool Battlespace::checkLock(const ConditionVo& condition)
{
    Utils::StringDeque bounds;
    Utils::split(condition.getLevel(), "_", bounds, true);
    if (bounds.size() == 1)
        CCLog("ConditionConfig id = %d: level \"%s\" has no upper bound", condition.getId(),
              condition.getLevel().c_str());
    RoleManager* pRole = Singleton<RoleManager>::instance();
    return ConditionRule::isSystemOpen(condition, pRole->getLevel(), pRole->getVipLevel());
}

void Battlespace::checkSystemOpen()
{
    for (int i = 0; i < kEntries; ++i) {
        ConditionVo* pCondition = findGameRecord<ConditionVo>(ConditionConfig, kEntryConditions[i]);
        if (!pCondition) {
            // Without its condition the entry stays shut.
            CCLog("Battlespace: %s has no row %d; entry %d stays locked", ConditionConfig, kEntryConditions[i], i);
            // The label is blanked as well, since without a row there is no level to show.
            setEntryOpen(i, false);
            if (m_pLockLab[i]) m_pLockLab[i]->setText("");
            continue;
        }
        const bool bOpen = checkLock(*pCondition);
        setEntryOpen(i, bOpen);
        // An open entry needs no lock text; its cover was hidden by the call above.
        if (bOpen || !m_pLockLab[i]) continue;
        Utils::StringDeque bounds;
        Utils::split(pCondition->getLevel(), "_", bounds, true);
        // Only the lower bound is shown: "20_99" puts "20" in front of the text for "21_open". An
        // empty list leaves just that text.
        const std::string strLower = bounds.empty() ? "" : bounds[0];
        m_pLockLab[i]->setText(strLower + Singleton<LocalString>::instance()->getStringByKey("21_open"));
    }
}

// Keeps the two ways into an entry in the same state, and shows the cover exactly when the entry
// is shut. The title is visible only on an open entry.
void Battlespace::setEntryOpen(int nEntry, bool bOpen)
{
    if (m_pBtnEnter[nEntry]) m_pBtnEnter[nEntry]->setTouchEnabled(bOpen);
    if (m_pImageEnter[nEntry]) m_pImageEnter[nEntry]->setTouchEnabled(bOpen);
    if (m_pBtnLab[nEntry]) m_pBtnLab[nEntry]->setVisible(bOpen);
    if (m_pLockPanel[nEntry]) m_pLockPanel[nEntry]->setVisible(!bOpen);
}

// Switches all entries alike and knows nothing of locks, so a caller that passes true must run
// checkSystemOpen afterwards.
void Battlespace::setTouches(bool bEnabled)
{
    for (int i = 0; i < kEntries; ++i) {
        if (m_pBtnEnter[i]) m_pBtnEnter[i]->setTouchEnabled(bEnabled);
        if (m_pImageEnter[i]) m_pImageEnter[i]->setTouchEnabled(bEnabled);
    }
}

void Battlespace::doEnable()
{
    // The order matters: this makes locked entries touchable too, and the check on the next line
    // shuts them again. It also picks up a level gained while the board was disabled.
    setTouches(true);
    checkSystemOpen();
    if (m_pResBar) m_pResBar->setTouchEnable(true);
    FramePanel::doEnable();
    GameNotify::postNotification(GuideEvent::Battlespace_doEnable_BattlespaceUIButton,
                                 rendererOf(m_pReturnBtn), nullptr);
}

void Battlespace::doDisable()
{
    setTouches(false);
    if (m_pResBar) m_pResBar->setTouchEnable(false);
    FramePanel::doDisable();
}

void Battlespace::onClickButton(Button* pButton)
{
    if (!pButton) return;
    // Compared by pointer, which is why a null button is turned away first: it would equal an
    // entry that was not bound.
    if (pButton == m_pBtnEnter[kEntryGoldMonster]) {
        // Posted before the entry opens, while this board is still the one in front.
        GameNotify::postNotification(GuideEvent::Battlespace_onClickImageCallback_MonsterUIButton,
                                     rendererOf(pButton), nullptr);
        openGoldMonster();
    } else if (pButton == m_pBtnEnter[kEntryArena]) {
        GameNotify::postNotification(GuideEvent::Battlespace_onClickImageCallback_ArenaUIButton,
                                     rendererOf(pButton), nullptr);
        // Only a request: no arena board is opened from here.
        Singleton<ArenaManager>::instance()->reqArenaPage();
    }
}

void Battlespace::onClickImageCallback(CCObject* pSender, TouchEventType type)
{
    // The listener is called for each phase of a touch; acting on the end alone opens the entry
    // once per tap.
    if (type != TOUCH_EVENT_ENDED) return;
    if (pSender == m_pImageEnter[kEntryGoldMonster])
        openGoldMonster();
    else if (pSender == m_pImageEnter[kEntryArena])
        Singleton<ArenaManager>::instance()->reqArenaPage();
}

void Battlespace::openGoldMonster()
{
    BoardRoutes::open(routes::GoldMonster{});
}

// Goes straight to the arena board by its route, without the page request that the arena entry
// makes.
void Battlespace::backArenaMainPage()
{
    BoardRoutes::open(routes::Arena{});
}

// Passes the touch phase on together with the method to run once the animation is done, so the
// actual close happens in onCloseButton.
void Battlespace::_onCloseButton(CCObject*, TouchEventType type)
{
    closeAfterAnimation(type, schedule_selector(Battlespace::onCloseButton));
}

// The float is there for the scheduler's signature and is not used. The guide event goes out
// before the close is finished, while the return button can still be handed over.
void Battlespace::onCloseButton(float)
{
    GameNotify::postNotification(GuideEvent::Battlespace_onCloseButton_BattlespaceUIButton,
                                 rendererOf(m_pReturnBtn), nullptr);
    finishAnimatedClose();
}
