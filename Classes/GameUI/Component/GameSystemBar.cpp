/*
 * Runs the navigation bar whose buttons lead to the game's modules. init binds the layout and
 * records slot positions; each onEnter calls hideButton, which reads the unlock table into
 * m_mapButtonOrder (order to button index), and sortButton then places the buttons in ascending
 * order. Presses go out through systemBarSource, which also supplies the tips and the next stage,
 * while guide events carry button renderers to the tutorial. m_bTurnningOn says whether the
 * function panel is open; the panels given to setUIPanelHide show while it is closed. The view
 * type has to be set before onEnter to affect that entry's layout.
 */
#include "GameUI/Component/GameSystemBar.h"

#include <cstring>
#include <string>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/SystemBarSource.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "ResBar/SystemBar.ExportJson";
}  // namespace GAME_UNITY_ID

// Plain text: the bar can be destroyed by a singleton at exit, after file-scope strings are gone.
const char* const kMapArmatureFile = "android/animation/ui/maoxian_tubiao/maoxian_tubiao.ExportJson";
// The navigation button pictures what a press will do, so the open picture shows while the bar is
// closed and the close picture while it is open.
const char* const kOpenTexture = "Components/btn_open.png";
const char* const kCloseTexture = "Components/btn_close.png";
// The panel slides and the swap of the hide panels share this time, so hideUIPanelCallBack comes
// due as the slide ends.
const float kSlideSeconds = 0.1f;
// Closing moves the panel by +100 and opening by -100, both relative moves, so they must stay
// equal and paired for the panel to return to its layout position.
const float kSlide = 100;

// Module buttons by index; the unlock table's posIndex is the index plus 1.
const char* const kButtonNames[] = {"btn_devils",   "map",           "btn_goldmst", "btn_diary",
                                    "btn_arena",    "btn_synthesis", "btn_forge",   "btn_relic",
                                    "btn_backpack", "btn_team",      "btn_task"};
// Bounds the table's indices: with eleven names, posIndex 11 gives index 10, btn_task, and
// posIndex 12 is refused.
const int kNamedButtons = sizeof(kButtonNames) / sizeof(kButtonNames[0]);
// Lower slots in filling order, each taken from the layout position of the button named here. The
// name says where a slot is, not which button ends up on it. init reads kLowerSlots entries, so
// the list must be at least that long.
const char* const kSlotSources[] = {"btn_arena", "btn_relic",    "btn_diary", "btn_task",  "btn_synthesis",
                                    "btn_forge", "btn_backpack", "btn_team",  "btn_devils"};
// The same for the upper slots: the first is the map button's place, the second btn_goldmst's.
const char* const kMapSlotSources[] = {"map", "btn_goldmst"};
// Orders at and above this one take the upper slots.
const int kUpperOrder = 21;
// Buttons every player has, at these orders when the table names none.
const std::pair<int, int> kFixedOrders[] = {{7, GameSystemBar::kBtnBackpack},
                                            {8, GameSystemBar::kBtnTeam},
                                            {4, GameSystemBar::kBtnTask},
                                            {9, GameSystemBar::kBtnDevils}};
// getBtnPos: n to button index.
const std::pair<int, int> kFlyTargets[] = {{1, GameSystemBar::kBtnArena},
                                           {2, GameSystemBar::kBtnRelic},
                                           {3, GameSystemBar::kBtnDiary},
                                           {5, GameSystemBar::kBtnSynthesis},
                                           {6, GameSystemBar::kBtnForge}};

// Marker icons by slot; the other slots stay empty. A marker shares its button with the red dot of its slot.
const int kTipIconSlots[] = {2, 3, 4, 6};
// These index both m_pTipsIcon and m_pImageNews. A marker's slot must also be in kTipIconSlots, or
// init never binds its icon and mark has nothing to show.
const int kMarkHeroes = 2;
const int kMarkMstKing = 3;
const int kMarkTask = 4;
const int kMarkDaily = 6;
const float kPressedScale = 1.1f;

// The chapter shown last, kept for the bar of the next scene; never destroyed.
std::string& lastChapter()
{
    // Made on the first call, so it does not depend on the order in which file-scope objects are
    // set up.
    static std::string* s_pChapter = new std::string();
    return *s_pChapter;
}

// A button missing from the layout gives NULL, so guide events can be posted for it without a
// check at each call.
CCNode* rendererOf(Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : NULL;
}

// Full opacity again on the node and everything below it, after a fade left it see-through.
void restoreDiGui(CCNode* pNode)
{
    pNode->setOpacity(255);
    CCObject* pChild = NULL;
    // A node that never had a child returns NULL here; the macro tests for that, which ends the
    // recursion at the leaves.
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        restoreDiGui(static_cast<CCNode*>(pChild));
    }
}
}  // namespace

// Clears the widget pointers before init, because init leaves a pointer NULL when the layout lacks
// the piece and later code tests for that. The watch set here lasts for the bar's whole life,
// unlike the one onEnter sets.
GameSystemBar::GameSystemBar()
    : m_pMapAni(NULL),
      m_pTurnBtn(NULL),
      m_pChapter(NULL),
      m_pSysPanel(NULL),
      m_pFuncPanel(NULL),
      m_bTurnningOn(true),
      m_nViewType(kViewMain),
      m_bNeedMoveBack(true),
      m_bHasNewTip(false),
      m_pHidePanels(CCArray::create()),
      m_bOpenDaily(false),
      m_pMapArmature(NULL)
{
    // CCArray::create returns an autoreleased array, so without this retain it would be gone after
    // the current frame. The destructor releases it.
    m_pHidePanels->retain();
    for (Widget*& pButton : m_pFuncBar) pButton = NULL;
    for (ImageView*& pDot : m_pImageNews) pDot = NULL;
    for (ImageView*& pIcon : m_pTipsIcon) pIcon = NULL;
    systemBarSource().watch(this);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kMapArmatureFile);
}

GameSystemBar::~GameSystemBar()
{
    m_pHidePanels->release();
    // The armature comes off its widget before the file data it was built from is removed below.
    if (m_pMapAni) m_pMapAni->removeAllNodes();
    systemBarSource().unwatch(this);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(kMapArmatureFile);
    m_mapButtonOrder.clear();
}

bool GameSystemBar::init()
{
    // The layout has to load before anything can be bound; on failure the bar keeps the NULL
    // pointers from the constructor.
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(GameSystemBar::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    // A missing piece is logged and left out; the bar works with the rest.
    for (int i = 0; i < kNamedButtons; ++i)
        ::bindWidgets(pRoot, {{kButtonNames[i], m_pFuncBar[i]}});
    // Slot positions are read now, while the buttons still stand where the layout put them;
    // sortButton moves them later. A missing source leaves its slot at the origin.
    for (int i = 0; i < kLowerSlots; ++i) {
        Widget* pSource = nullptr;
        ::bindWidgets(pRoot, {{kSlotSources[i], pSource}});
        m_ptSlots[i] = pSource ? pSource->getPosition() : CCPointZero;
    }
    for (int i = 0; i < kUpperSlots; ++i) {
        Widget* pSource = nullptr;
        ::bindWidgets(pRoot, {{kMapSlotSources[i], pSource}});
        m_ptMapSlots[i] = pSource ? pSource->getPosition() : CCPointZero;
    }
    bindWidgets(pRoot, {{"btn_navigation", m_pTurnBtn},
                        {"stronghold", m_pChapter},
                        {"system_panel", m_pSysPanel},
                        {"function_panel", m_pFuncPanel},
                        {"map_ani", m_pMapAni}});
    if (m_pFuncBar[kBtnMap])
        m_pFuncBar[kBtnMap]->addTouchEventListener(this, toucheventselector(GameSystemBar::btnMapCallBack));
    for (int i = 0; i < kRedDots; ++i) {
        m_pImageNews[i] =
            bindWidget<ImageView>(pRoot, ("img_new_" + std::to_string(i)).c_str());
        // Dots start hidden and wait for updateMainUITips to turn them on.
        if (m_pImageNews[i]) m_pImageNews[i]->setVisible(false);
    }
    for (int nSlot : kTipIconSlots)
        ::bindWidgets(pRoot, {{("img_tip_" + std::to_string(nSlot)).c_str(), m_pTipsIcon[nSlot]}});
    if (m_pMapAni) {
        m_pMapArmature = CCArmature::create("maoxian_tubiao");
        m_pMapArmature->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pMapArmature->setPosition(ccp(40, 60));
        // An armature without movements has no index 0 to play, so it stays still.
        if (m_pMapArmature->getAnimation()->getMovementCount() > 0)
            m_pMapArmature->getAnimation()->playWithIndex(0);
        m_pMapAni->addNode(m_pMapArmature);
    }
    return true;
}

// Ties button names to handlers. The map button is not in the table: it needs the raw touch phases
// to scale the chapter label, so init gives it a touch listener instead.
void GameSystemBar::initButtonEvents(CCWidgetLayer* pLayer)
{
    struct Route
    {
        const char* pszName;
        SEL_UIButtonEvent selector;
    };
    const Route routes[] = {{"btn_forge", uibuttoneventselector(GameSystemBar::onForge)},
                            {"btn_synthesis", uibuttoneventselector(GameSystemBar::onSynthesis)},
                            {"btn_contact", uibuttoneventselector(GameSystemBar::onContact)},
                            {"btn_task", uibuttoneventselector(GameSystemBar::onTask)},
                            {"btn_devils", uibuttoneventselector(GameSystemBar::onDevils)},
                            {"btn_team", uibuttoneventselector(GameSystemBar::onTeam)},
                            {"btn_backpack", uibuttoneventselector(GameSystemBar::onBackpack)},
                            {"btn_goldmst", uibuttoneventselector(GameSystemBar::onGoldMonster)},
                            {"btn_arena", uibuttoneventselector(GameSystemBar::onArena)},
                            {"btn_relic", uibuttoneventselector(GameSystemBar::onRelic)},
                            {"btn_navigation", uibuttoneventselector(GameSystemBar::onNavigation)},
                            {"btn_diary", uibuttoneventselector(GameSystemBar::onDiary)}};
    for (const Route& route : routes) pLayer->registerButtonEvent(route.pszName, this, route.selector);
}

// The click sounds only for names registered in m_buttonEventMap. The map button does not pass
// through here and plays its own in btnMapCallBack.
void GameSystemBar::onUIButton(Button* pButton)
{
    if (!pButton) return;
    if (m_buttonEventMap.count(pButton->getName()))
        Sound::playClick();
    CCWidgetLayer::onUIButton(pButton);
}

void GameSystemBar::onNavigation(Button* pButton)
{
    // Refused until the slide's end makes it touchable again.
    pButton->setTouchEnabled(false);
    playButtonAction();
}

void GameSystemBar::onDevils(Button*)
{
    systemBarSource().pressButton(kBtnDevils);
    GameNotify::postNotification("GameSystemBar::onUIButton-RiseStarMstButton", NULL, NULL);
}

void GameSystemBar::onGoldMonster(Button*)
{
    systemBarSource().pressButton(kBtnGoldMonster);
}

void GameSystemBar::onDiary(Button*)
{
    GameNotify::postNotification(GuideEvent::GameSystemBar_onUIButton_DaliyTaskUIButton, NULL, NULL);
    systemBarSource().pressButton(kBtnDiary);
    // Remembered so that backActivityTask can open the daily tasks again when the player returns.
    m_bOpenDaily = true;
}

void GameSystemBar::onArena(Button*)
{
    GameNotify::postNotification(GuideEvent::GameSystemBar_onUIButton_ArenaButton, NULL, NULL);
    systemBarSource().pressButton(kBtnArena);
}

void GameSystemBar::onSynthesis(Button*)
{
    systemBarSource().pressButton(kBtnSynthesis);
}

void GameSystemBar::onForge(Button*)
{
    systemBarSource().pressButton(kBtnForge);
}

void GameSystemBar::onRelic(Button*)
{
    systemBarSource().pressButton(kBtnRelic);
}

void GameSystemBar::onBackpack(Button*)
{
    systemBarSource().pressButton(kBtnBackpack);
}

void GameSystemBar::onTeam(Button*)
{
    systemBarSource().pressButton(kBtnTeam);
    GameNotify::postNotification(GuideEvent::GameSystemBar_onUIButton_TeamUIButton, NULL, NULL);
}

void GameSystemBar::onTask(Button*)
{
    systemBarSource().pressButton(kBtnTask);
    GameNotify::postNotification(GuideEvent::GameSystemBar_onUIButton_TaskButton, NULL, NULL);
}

void GameSystemBar::onContact(Button*)
{
    systemBarSource().pressButton(kBtnContact);
}

// The chapter label grows with the press and shrinks back on release or cancel. Only a release
// that ends the touch opens the map; a canceled one just restores the label.
void GameSystemBar::btnMapCallBack(CCObject*, TouchEventType eType)
{
    switch (eType) {
        case TOUCH_EVENT_BEGAN:
        case TOUCH_EVENT_MOVED:
            // Moves repeat this many times in one press; it sets a fixed scale rather than
            // multiplying, so the label stays at 1.1.
            if (m_pChapter) m_pChapter->setScale(kPressedScale);
            break;
        case TOUCH_EVENT_CANCELED:
            if (m_pChapter) m_pChapter->setScale(1.0f);
            break;
        case TOUCH_EVENT_ENDED:
            Sound::playClick();
            GameNotify::postNotification(GuideEvent::GameSystemBar_btnMapCallBack_MapButton,
                                         rendererOf(m_pFuncBar[kBtnMap]), NULL);
            if (m_pChapter) m_pChapter->setScale(1.0f);
            systemBarSource().pressButton(kBtnMap);
            break;
    }
}

// Only stores the values. The buttons and panels follow at the next onEnter, so call it before the
// bar enters the scene.
void GameSystemBar::setViewTypeAndBtnSwitch(int nViewType, bool bTurnningOn)
{
    m_nViewType = nViewType;
    m_bTurnningOn = bTurnningOn;
}

void GameSystemBar::setUIPanelHide(CCNode* pNode)
{
    // The array retains the node until the bar is destroyed, even if the node leaves its own
    // parent earlier.
    if (pNode) m_pHidePanels->addObject(pNode);
}

// Visibility and touch change together, so a hidden button cannot take a press. nIndex is not
// checked and must be a valid button index.
void GameSystemBar::setButtonShown(int nIndex, bool bShown)
{
    if (!m_pFuncBar[nIndex]) return;
    m_pFuncBar[nIndex]->setVisible(bShown);
    m_pFuncBar[nIndex]->setTouchEnabled(bShown);
}

// Rebuilds the order map from the unlock table and the player's level, then hands it to
// sortButton. It runs on each onEnter, so a level gained elsewhere shows when the bar comes back.
void GameSystemBar::hideButton()
{
    m_mapButtonOrder.clear();
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    CCDictionary* pRows =
        Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ConditionConfig);
    // A button the table leaves out (a damaged or missing row) stays hidden: shown at its place in the
    // layout it would lie over the button laid out on that slot.
    bool named[kNamedButtons] = {};
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pRows, pElement)
    {
        ConditionVo* pRow = dynamic_cast<ConditionVo*>(pElement->getObject());
        if (!pRow || !ConditionRule::namesBarButton(*pRow)) continue;
        // The table counts from 1: posIndex 5 gives index 4, btn_arena.
        const int nIndex = pRow->getPosIndex() - 1;
        // The table may only name the buttons the bar has.
        if (nIndex >= kNamedButtons) {
            CCLog("ConditionConfig id = %d: posIndex %d names no button of the system bar", pRow->getId(),
                  pRow->getPosIndex());
            continue;
        }
        // The first row that names a button wins. Rows with order 21 are let through even for a
        // button already named, so several rows can unlock it.
        if (named[nIndex] && pRow->getPosOrder() != kUpperOrder) {
            CCLog("ConditionConfig id = %d: button %s is named by another row; this row is left out", pRow->getId(),
                  kButtonNames[nIndex]);
            continue;
        }
        named[nIndex] = true;
        if (ConditionRule::showsBarButton(*pRow, nLevel)) {
            // insert keeps the entry already there and reports false, so of two buttons with one
            // order the first read keeps it and the other is hidden.
            if (!m_mapButtonOrder.insert(std::make_pair(pRow->getPosOrder(), nIndex)).second) {
                CCLog("ConditionConfig id = %d: posOrder %d is another button's; %s stays hidden", pRow->getId(),
                      pRow->getPosOrder(), kButtonNames[nIndex]);
                setButtonShown(nIndex, false);
                continue;
            }
            setButtonShown(nIndex, true);
        } else if (pRow->getPosOrder() != kUpperOrder) {
            // A locked row of order 21 hides nothing, or it could undo another row that unlocked
            // the same button.
            setButtonShown(nIndex, false);
        }
    }
    // The lower slots' buttons the table unlocks: every player has the fixed ones, and the map's corner
    // keeps its own two.
    for (const auto& fixed : kFixedOrders) named[fixed.second] = true;
    // Walks the slot names instead of all buttons, which leaves out map and btn_goldmst. Only
    // buttons no usable row named are hidden here.
    for (const char* pszSlotSource : kSlotSources) {
        for (int i = 0; i < kNamedButtons; ++i) {
            if (named[i] || std::strcmp(kButtonNames[i], pszSlotSource) != 0) continue;
            CCLog("ConditionConfig has no usable row for button %s of the system bar; it stays hidden",
                  kButtonNames[i]);
            setButtonShown(i, false);
        }
    }
    // Comes after the table loop so that an unlocked row cannot leave this button showing.
    setButtonShown(kBtnGoldMonster, false);
    sortButton();
}

// Adds the fixed buttons, removes what the current view must not offer, then deals out slots. It
// changes m_mapButtonOrder, so it relies on hideButton having just rebuilt it.
void GameSystemBar::sortButton()
{
    for (const auto& fixed : kFixedOrders) {
        // A failed insert is fine when the table already put this same button at the order. If
        // another button holds it, for example 7 given to btn_team, then btn_backpack is the one
        // hidden.
        const auto placed = m_mapButtonOrder.insert(fixed);
        if (placed.second || placed.first->second == fixed.second) continue;
        CCLog("GameSystemBar: order %d is taken by %s; %s stays hidden", fixed.first, kButtonNames[placed.first->second],
              kButtonNames[fixed.second]);
        setButtonShown(fixed.second, false);
    }
    // Hides the button and removes its entry too, so the buttons after it move up and leave no
    // gap.
    auto dropOrder = [this](int nOrder) {
        auto found = m_mapButtonOrder.find(nOrder);
        if (found == m_mapButtonOrder.end()) return;
        setButtonShown(found->second, false);
        m_mapButtonOrder.erase(found);
    };
    // For these views the view type's value is itself a table order, so it serves directly as the
    // key of the button to drop.
    if (m_nViewType == kViewArena || m_nViewType == kViewEquipTower) dropOrder(m_nViewType);
    // On the world map the map button leads nowhere; on the equipment tower it lay over the floors at the
    // map's right edge, and the window's return button leads back to the map.
    if (m_nViewType == kViewWorldMap || m_nViewType == kViewEquipTower) {
        setButtonShown(kBtnMap, false);
        // The armature plays on the map button; left alone it lay under the world map's cross button.
        if (m_pMapAni) m_pMapAni->setVisible(false);
        m_mapButtonOrder.erase(kUpperOrder);
    }
    if (m_nViewType == kViewGoldMonster) dropOrder(kViewGoldMonster);
    // Removed in every view, so nothing at this order takes up a slot.
    m_mapButtonOrder.erase(kViewGoldMonster);

    int nLower = 0;
    int nUpper = 0;
    // std::map runs in ascending order, so gaps between orders do not matter. With orders 4, 7, 8
    // and 9, task, backpack, team and devils land on slots 0 to 3, the layout places of btn_arena,
    // btn_relic, btn_diary and btn_task.
    for (const auto& entry : m_mapButtonOrder) {
        Widget* pButton = m_pFuncBar[entry.second];
        const bool bUpper = entry.first >= kUpperOrder;
        // A reference, so that the increment below advances the counter of the row this button
        // belongs to.
        int& nNext = bUpper ? nUpper : nLower;
        if (nNext >= (bUpper ? kUpperSlots : kLowerSlots)) {
            // Left where the layout put it, it would lie over a laid-out button.
            CCLog("GameSystemBar: no slot left for order %d; its button stays hidden", entry.first);
            setButtonShown(entry.second, false);
            continue;
        }
        const CCPoint& slot = bUpper ? m_ptMapSlots[nNext] : m_ptSlots[nNext];
        // The slot is used up even if the layout lacks the button, which leaves that place empty.
        ++nNext;
        if (pButton) pButton->setPosition(slot);
    }
}

// Gives the button's own origin in world coordinates. For example, n = 5 means the synthesis
// button. An n outside kFlyTargets, such as 4, and a missing button both give the zero point.
CCPoint GameSystemBar::getBtnPos(int n)
{
    for (const auto& target : kFlyTargets) {
        if (target.first != n) continue;
        Widget* pButton = m_pFuncBar[target.second];
        return pButton ? pButton->convertToWorldSpace(CCPointZero) : CCPointZero;
    }
    return CCPointZero;
}

void GameSystemBar::setLaidOutTouchable(bool bTouchable)
{
    // The map button is skipped because it stays usable while the function panel is closed.
    for (const auto& entry : m_mapButtonOrder)
        if (entry.second != kBtnMap && m_pFuncBar[entry.second])
            m_pFuncBar[entry.second]->setTouchEnabled(bTouchable);
}

// Fades the registered panels and then sets their visibility once the fade time has passed.
// Callers change m_bTurnningOn first, because hideUIPanelCallBack reads the flag when it runs, not
// bIn.
void GameSystemBar::fadeHidePanels(bool bIn)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        if (bIn)
            ActionFactory::fadeInDiGui(static_cast<CCNode*>(pObject));
        else
            ActionFactory::fadeOutDiGui(static_cast<CCNode*>(pObject));
    }
    scheduleOnce(schedule_selector(GameSystemBar::hideUIPanelCallBack), kSlideSeconds);
}

// Toggles the bar. The flag flips before anything else because callBackSetVisble and
// hideUIPanelCallBack take the new state from it.
void GameSystemBar::playButtonAction()
{
    CCCallFunc* pSetVisible = CCCallFunc::create(this, callfunc_selector(GameSystemBar::callBackSetVisble));
    if (m_bTurnningOn) {
        m_bTurnningOn = false;
        if (m_pTurnBtn) m_pTurnBtn->loadTextureNormal(kOpenTexture, UI_TEX_TYPE_PLIST);
        if (m_pFuncPanel) {
            ActionFactory::fadeOutDiGui(m_pFuncPanel);
            // The panel slides out first and is hidden afterwards; the other way round, the slide
            // would not be seen.
            m_pFuncPanel->runAction(
                CCSequence::create(CCMoveBy::create(kSlideSeconds, ccp(kSlide, 0)), pSetVisible, NULL));
        } else {
            // With no panel there is no slide to end in the callback, so it is called directly;
            // otherwise the navigation button would stay untouchable after onNavigation.
            callBackSetVisble();
        }
        setLaidOutTouchable(false);
        fadeHidePanels(true);
        // Dot 0 stands in for the tips found by updateMainUITips while the bar is closed; opening
        // the bar hides it again.
        if (m_bHasNewTip && m_pImageNews[0]) m_pImageNews[0]->setVisible(true);
    } else {
        m_bTurnningOn = true;
        if (m_pTurnBtn) m_pTurnBtn->loadTextureNormal(kCloseTexture, UI_TEX_TYPE_PLIST);
        GameNotify::postNotification(GuideEvent::GameSystemBar_callBackSetVisble_Navigation, NULL, NULL);
        if (m_pFuncPanel) {
            ActionFactory::fadeInDiGui(m_pFuncPanel);
            // Made visible first so the slide in can be seen. The guide events come last, when the
            // buttons have reached their final positions.
            m_pFuncPanel->runAction(CCSequence::create(
                pSetVisible, CCMoveBy::create(kSlideSeconds, ccp(-kSlide, 0)),
                CCCallFunc::create(this, callfunc_selector(GameSystemBar::actionOverGuider)), NULL));
        } else {
            callBackSetVisble();
        }
        setLaidOutTouchable(true);
        fadeHidePanels(false);
        if (m_pImageNews[0]) m_pImageNews[0]->setVisible(false);
    }
}

// Used by both directions: it matches the panel to the flag and lifts the touch lock that
// onNavigation set.
void GameSystemBar::callBackSetVisble()
{
    if (m_pFuncPanel) m_pFuncPanel->setVisible(m_bTurnningOn);
    if (m_pTurnBtn) m_pTurnBtn->setTouchEnabled(true);
}

void GameSystemBar::hideUIPanelCallBack(float)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        // The reverse of the function panel: these panels show when the bar is closed and hide
        // when it is open.
        static_cast<CCNode*>(pObject)->setVisible(!m_bTurnningOn);
    }
}

// Posts each event with its button's renderer. A missing button still posts its event, with NULL
// as the node.
void GameSystemBar::postHooks(const GuideHook* pHooks, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i) {
        Widget* pButton = m_pFuncBar[pHooks[i].nButton];
        GameNotify::postNotification(pHooks[i].pszName, rendererOf(pButton), NULL);
    }
}

// Runs at the end of the opening slide and offers the guide the buttons that have just come into
// view.
void GameSystemBar::actionOverGuider()
{
    const GuideHook hooks[] = {{GuideEvent::GameSystemBar_callBackSetVisble_TaskButton, kBtnTask},
                               {GuideEvent::GameSystemBar_callBackSetVisble_TeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_assistGuider_UpgradeTeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_assistGuider_EquipTeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_callBackSetVisble_RiseStarTaskButton, kBtnTask},
                               {GuideEvent::GameSystemBar_assistGuider_DaliyTaskUIButton, kBtnDiary}};
    postHooks(hooks, sizeof(hooks) / sizeof(hooks[0]));
}

// Posts the buttons' renderers at once, without waiting for a slide, and includes the map button,
// which lies outside the list in actionOverGuider.
void GameSystemBar::assistGuider()
{
    const GuideHook hooks[] = {{GuideEvent::GameSystemBar_onEnter_MapButton, kBtnMap},
                               {GuideEvent::GameSystemBar_assistGuider_MapUIButton, kBtnMap},
                               {GuideEvent::GameSystemBar_assistGuider_UpgradeTeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_assistGuider_TeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_callBackSetVisble_TaskButton, kBtnTask},
                               {GuideEvent::GameSystemBar_assistGuider_EquipTeamUIButton, kBtnTeam},
                               {GuideEvent::GameSystemBar_callBackSetVisble_RiseStarTaskButton, kBtnTask},
                               {GuideEvent::GameSystemBar_callBackSetVisble_RiseStarMstButton, kBtnDevils},
                               {GuideEvent::GameSystemBar_assistGuider_DaliyTaskUIButton, kBtnDiary},
                               {GuideEvent::GameSystemBar_callBackSetVisble_TaskButton, kBtnTask}};
    postHooks(hooks, sizeof(hooks) / sizeof(hooks[0]));
}

void GameSystemBar::systemGuider()
{
    const GuideHook hooks[] = {{GuideEvent::GameSystemBar_systemGuider_ArenaButton, kBtnArena}};
    postHooks(hooks, 1);
}

void GameSystemBar::beginGuider()
{
    GameNotify::postNotification(GuideEvent::GameSystemBar_beginGuider_MapButton,
                                 rendererOf(m_pFuncBar[kBtnMap]), NULL);
}

void GameSystemBar::onEnter()
{
    CCWidgetLayer::onEnter();
    // The texture first: loading one gives the button a new renderer, and the guide keeps the posted one.
    if (m_pTurnBtn)
        m_pTurnBtn->loadTextureNormal(m_bTurnningOn ? kCloseTexture : kOpenTexture, UI_TEX_TYPE_PLIST);
    GameNotify::postNotification(GuideEvent::GameSystemBar_onEnter_MapButton, rendererOf(m_pFuncBar[kBtnMap]),
                                 NULL);
    GameNotify::postNotification(GuideEvent::GameSystemBar_onEnter_Navigation, rendererOf(m_pTurnBtn), NULL);
    // Paired with unwatchShown in onExit, so this watch holds only while the bar is in a scene.
    systemBarSource().watchShown(this);
    // Shows the stage kept from an earlier bar until the reply to the request below arrives.
    if (m_pChapter) m_pChapter->setText(lastChapter());
    // Its reply tells onLastPosition the stage that comes next.
    systemBarSource().requestNextStage();
    hideButton();
    if (!m_bTurnningOn && m_pFuncPanel) {
        m_pFuncPanel->setVisible(false);
        // The panel must be shifted only if it still stands at its open place. A second +100 would
        // put it 200 off, and the -100 of the next opening would leave it 100 short of its layout
        // position.
        if (m_bNeedMoveBack) {
            m_pFuncPanel->runAction(CCMoveBy::create(kSlideSeconds, ccp(kSlide, 0)));
            m_bNeedMoveBack = false;
        }
    }
    // Entering closed skips playButtonAction, so the collected dot has to be turned on here as
    // well.
    if (!m_bTurnningOn && m_bHasNewTip && m_pImageNews[0]) m_pImageNews[0]->setVisible(true);
    if (m_pSysPanel) m_pSysPanel->setVisible(m_nViewType == kViewMain);
}

void GameSystemBar::onExit()
{
    systemBarSource().unwatchShown(this);
    const bool bSideScreen = m_nViewType != kViewMain;
    if (bSideScreen) {
        // Taken before the flag is cleared: a panel that was open has not moved yet, so the next
        // onEnter must shift it; one already closed has.
        m_bNeedMoveBack = m_bTurnningOn;
        m_bTurnningOn = false;
    } else {
        m_bTurnningOn = true;
        m_bNeedMoveBack = false;
    }
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pHidePanels, pObject)
    {
        CCNode* pNode = static_cast<CCNode*>(pObject);
        pNode->setVisible(bSideScreen);
        // Opening the bar faded these panels out, and setVisible alone would leave them
        // transparent.
        if (bSideScreen) restoreDiGui(pNode);
    }
    if (m_pSysPanel) m_pSysPanel->setVisible(!bSideScreen);
    CCWidgetLayer::onExit();
}

// Sets the red dots from the source's tips, then lets tipIconUpdate swap some for markers.
// m_bHasNewTip is settled before the swap, so a dot replaced by a marker still counts as new.
void GameSystemBar::updateMainUITips()
{
    m_bHasNewTip = false;
    std::map<int, bool> tips;
    systemBarSource().mainScreenTips(tips);
    for (const auto& tip : tips) {
        for (ImageView* pDot : m_pImageNews) {
            // Dots are matched by the tag set in the layout, not by their index, so one tip can
            // light several dots. A tip without a dot does not set m_bHasNewTip.
            if (!pDot || pDot->getTag() != tip.first) continue;
            pDot->setVisible(tip.second);
            if (tip.second) m_bHasNewTip = true;
        }
    }
    tipIconUpdate();
}

// Must follow a fresh update of the dots. It takes the task marker from the task dot and then
// hides that dot, so a second run alone would find it hidden and drop the marker.
void GameSystemBar::tipIconUpdate()
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    const int nKingId = pRole->getIntAttribute(RoleKey::kKingId);
    const int nStar = pRole->getIntAttribute(RoleKey::kStar);
    // A marker that shows takes the place of its button's red dot.
    auto mark = [this](int nSlot, bool bShown) {
        if (m_pTipsIcon[nSlot]) m_pTipsIcon[nSlot]->setVisible(bShown);
        if (bShown && m_pImageNews[nSlot]) m_pImageNews[nSlot]->setVisible(false);
    };
    mark(kMarkMstKing, systemBarSource().kingCanRiseStar(nKingId, nStar));
    mark(kMarkHeroes, systemBarSource().heroCanBeSummoned());
    // The task marker always stands in for the task dot.
    const bool bTaskDot = m_pImageNews[kMarkTask] && m_pImageNews[kMarkTask]->isVisible();
    if (m_pTipsIcon[kMarkTask]) m_pTipsIcon[kMarkTask]->setVisible(bTaskDot);
    if (m_pImageNews[kMarkTask]) m_pImageNews[kMarkTask]->setVisible(false);
    mark(kMarkDaily, systemBarSource().dailyTaskRewardWaiting());
}

void GameSystemBar::backArenaMainPage()
{
    systemBarSource().openArena();
}

void GameSystemBar::onLastPosition()
{
    std::string strNumber;
    // No stage: the label keeps what it shows.
    if (!systemBarSource().nextStageNumber(strNumber)) return;
    // Stored even when the layout has no label, so the next scene's bar can start from it.
    lastChapter() = strNumber;
    if (m_pChapter) m_pChapter->setText(lastChapter());
}

void GameSystemBar::onPlayerEnter(long long, bool bFlag)
{
    // Only a false flag opens the map; the id plays no part.
    if (!bFlag) systemBarSource().openMap();
}

// Reopens the daily tasks once after onDiary and clears their tip. The flag is reset either way,
// so a second call does nothing until the button is pressed again.
void GameSystemBar::backActivityTask()
{
    if (m_bOpenDaily) {
        systemBarSource().openDailyTasks();
        systemBarSource().clearDailyTaskTip();
    }
    m_bOpenDaily = false;
}

// The reference stays valid for the whole run, but its text changes with the next onLastPosition;
// copy it to keep a value. It is empty until a first stage number has arrived.
const std::string& GameSystemBar::getLastChapter()
{
    return lastChapter();
}
