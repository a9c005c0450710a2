/*
 * Loads the battle HUD's layout once, binds its widgets to members and then serves one battle
 * after another. joinToFaceRoot registers it with the battle manager, brings its buttons up to
 * date and builds a new skill bar; exitFaceRoot unregisters it and lets the bar go. In between,
 * the changeTo methods choose the boxes shown for the kind of battle, and player input goes on to
 * the manager. Skill-name banners wait in one queue per side, each entry holding its own
 * reference. Widgets that the layout lacks stay null, which is why uses of them are guarded.
 */
#include "GameModule/GameFight/View/UIFight.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameFight/View/SkillNameBar.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "FightUI/FightUI.ExportJson";
}  // namespace GAME_UNITY_ID

// Below this level the guide keeps the player from leaving a battle.
const int kGuideFreeLevel = 15;
// The most banners a side may hold before a new one makes the oldest leave.
const size_t kQueuedBannerLimit = 3;
// Distance the waiting banners of a side move up when another is announced, which clears the
// bottom place for it.
const float kBannerRise = 50.0f;
const float kBannerRiseSeconds = 0.1f;

}  // namespace

// The layer must exist before bindWidgets, which searches its root. m_pAutoLayer is not retained
// here: being a child of m_pFaceLayer keeps it alive.
UIFight::UIFight()
{
    m_pAutoLayer = CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(UIFight::onButtonInits));
    m_pFaceLayer->addChild(m_pAutoLayer);
    bindWidgets();
}

// Gives back the references taken in bindWidgets and joinToFaceRoot. The banners go first, as they
// are children of the layer and are held by the queues as well.
UIFight::~UIFight()
{
    clearSkillNameBarQueue();
    CC_SAFE_RELEASE(m_pProgressLeft);
    CC_SAFE_RELEASE(m_pProgressRight);
    CC_SAFE_RELEASE(m_pProgressBoss);
    CC_SAFE_RELEASE(m_pAutoButton);
    CC_SAFE_RELEASE(m_pSpeedButton);
    CC_SAFE_RELEASE(m_pSkillOptBar);
}

void UIFight::bindWidgets()
{
    Widget* pRoot = m_pAutoLayer->getRootUIWidget();
    if (!pRoot) {
        // Without its layout (a client run without the shipped resources) the HUD shows nothing; its
        // operations find no widgets and do nothing.
        cocos2d::CCLog("Battle HUD: layout %s did not load; the HUD shows nothing", GAME_UNITY_ID::kLayout);
        return;
    }
    // A widget missing from the layout is logged and leaves its member null: the HUD goes on without it.
    ::bindWidgets(pRoot, {{"box_role_progress_left", m_pWidgetProgressLeft},
                          {"box_role_progress_right", m_pWidgetProgressRight},
                          {"box_boss_progress", m_pWidgetProgressBoos},
                          {"lb_name_left", m_pLabelNameLeft},
                          {"lb_name_right", m_pLabelNameRight},
                          {"lb_level_left", m_pLabelLevelLeft},
                          {"lb_level_right", m_pLabelLevelRight},
                          {"lb_name_boss", m_pLabelNameBoss},
                          {"pos_skill_bar", m_pPosSkillBar},
                          {"Image_Guider_", m_pImageGuider},
                          {"box_unit_left", m_pBoxUnitLeft},
                          {"box_unit_right", m_pBoxUnitRight},
                          {"box_boss_frame", m_pBoxBoosFrame},
                          {"box_vs", m_pBoxVs},
                          {"box_auto", m_pBoxAuto},
                          {"box_exit", m_pBoxExit},
                          {"pos_head_right", m_pPosHeadRight},
                          {"pos_head_left", m_pPosHeadLeft},
                          {"box_round", m_pBoxRound},
                          {"btn_end", m_pEndButton},
                          {"lb_round", m_pLableCount}});
    // The bars are attached to widgets bound just above, so this has to come after the binding.
    // The HUD keeps its own references until its destructor.
    m_pProgressLeft = UnitBloodProgress::attachWidget(m_pWidgetProgressLeft);
    m_pProgressRight = UnitBloodProgress::attachWidget(m_pWidgetProgressRight);
    m_pProgressBoss = UnitBloodProgress::attachWidget(m_pWidgetProgressBoos);
    CC_SAFE_RETAIN(m_pProgressLeft);
    CC_SAFE_RETAIN(m_pProgressRight);
    CC_SAFE_RETAIN(m_pProgressBoss);

    if (!pRoot) return;
    m_pAutoButton = AutoFightButton::attachWidgetWithRoot(pRoot, "box_auto_button", "auto");
    m_pSpeedButton = MultiStateButton::attachWidgetWithRoot(pRoot, "box_speed_button", 2, "speed");
    CC_SAFE_RETAIN(m_pAutoButton);
    CC_SAFE_RETAIN(m_pSpeedButton);
    // The callback captures this and brings the chosen index to onSpeedChange, which hands it to
    // the battle manager.
    if (m_pSpeedButton) m_pSpeedButton->setButtonCallBack([this](int nIndex) { onSpeedChange(nIndex); });
}

// The tap handler is tied to the button by name here; the m_pEndButton member bound separately
// serves hideEndButton.
void UIFight::onButtonInits(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_end", this, uibuttoneventselector(UIFight::onEndButton));
}

// The battle is not stopped here: the manager is told of the tap, and the HUD's own call to
// stopFight is in onAlert.
void UIFight::onEndButton(Button*)
{
    Sound::playClick();
    Singleton<FightManager>::instance()->onFightEndButton();
}

void UIFight::onSpeedChange(int nIndex)
{
    Singleton<FightManager>::instance()->changeSpeed(nIndex);
}

void UIFight::joinToFaceRoot(CCNode* pRoot)
{
    UIFace::joinToFaceRoot(pRoot);
    // A second join without an exit is refused by the container's assertion.
    Singleton<FightManager>::instance()->getFightNotify().addNotifyInterface(this);
    // Called directly so that the round box and both buttons are right from the moment of joining,
    // without waiting for a start notice.
    onStartPlayFight();
    if (m_pAutoButton) m_pAutoButton->setupTouch();
    if (m_pSpeedButton) m_pSpeedButton->setupTouch();
    // The HUD keeps the bar while joined: a layout without its place leaves the bar off screen, and the
    // play modes still drive it.
    CC_SAFE_RELEASE_NULL(m_pSkillOptBar);
    m_pSkillOptBar = SkillOptBar::create();
    m_pSkillOptBar->retain();
    // The buttons are built anew at each join, so they follow the king the role record names at
    // that time.
    m_pSkillOptBar->setupSkillBall();
    m_pSkillOptBar->setAnchorPoint(ccp(0.5f, 0));
    m_pSkillOptBar->setPosition(CCPointZero);
    if (m_pPosSkillBar) m_pPosSkillBar->addNode(m_pSkillOptBar);
}

void UIFight::exitFaceRoot()
{
    UIFace::exitFaceRoot();
    // The face may leave its root when every singleton ends, after the battle's manager has gone.
    if (FightManager* pFight = Singleton<FightManager>::peekInstance()) pFight->getFightNotify().removeNotifyInterface(this);
    // The bar leaves its place widget before the HUD gives up its own reference, so the pointer is
    // still valid for the removal. Afterwards getSkillOptBar returns null.
    if (m_pPosSkillBar && m_pSkillOptBar) m_pPosSkillBar->removeNode(m_pSkillOptBar);
    CC_SAFE_RELEASE_NULL(m_pSkillOptBar);
    if (m_pAutoButton) m_pAutoButton->releaseTouch();
    if (m_pSpeedButton) m_pSpeedButton->releaseTouch();
}

// The two state buttons and hideEndButton take the opposite sense of bEnable, hence the negations.
void UIFight::setEnable(bool bEnable)
{
    UIFace::setEnable(bEnable);
    m_pAutoLayer->setTouchEnable(bEnable);
    if (m_pAutoButton) m_pAutoButton->setUnused(!bEnable);
    if (m_pSpeedButton) m_pSpeedButton->setUnused(!bEnable);
    hideEndButton(!bEnable);
}

// The button stays on screen despite the name: it loses its bright look and stops taking touches.
void UIFight::hideEndButton(bool bHide)
{
    if (!m_pEndButton) return;
    m_pEndButton->setBright(!bHide);
    m_pEndButton->setTouchEnabled(!bHide);
}

void UIFight::onStartPlayFight()
{
    showWidget(m_pBoxRound, true);
    FightManager* pManager = Singleton<FightManager>::instance();
    if (m_pAutoButton) {
        const bool bCanAuto = pManager->checkCanAutoFight();
        // Image 0 switches the live mode's automatic choice off, so a forbidding stage keeps image 0.
        if (!bCanAuto) m_pAutoButton->setImageByIndex(0, true);
        // Must be read after the image 0 call above, which may just have switched the mode off.
        // When the stage forbids automatic play and the mode is off, neither branch runs and image
        // 0 stays.
        if (Singleton<PlayFightMode>::instance()->getAutoMode())
            m_pAutoButton->setImageByIndex(AutoFightButton::kStateOn, true);
        else if (bCanAuto)
            m_pAutoButton->setImageByIndex(AutoFightButton::kStateOff, true);
    }
    if (m_pSpeedButton) m_pSpeedButton->setImageByIndex(pManager->getRecordSpeedIndex(), true);

    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    // A missing role record counts as level 0, so the exit box is hidden for it too while the
    // guide runs. At level 14 the box is hidden, at level 15 it is left as it was.
    const int nLevel = pHero ? pHero->getIntAttribute(RoleKey::kLevel) : 0;
    if (Singleton<GameGuider>::instance()->getGuideState() && nLevel < kGuideFreeLevel) showWidget(m_pBoxExit, false);
}

void UIFight::onFinishPlayFight(bool)
{
    for (Widget* pWidget : {m_pBoxRound, m_pBoxUnitLeft, m_pBoxUnitRight, m_pBoxVs, m_pBoxAuto, m_pBoxExit})
        showWidget(pWidget, false);
    clearSkillNameBarQueue();
    // An alert still open when the battle ends is closed and detached, so a question about a
    // finished battle does not stay on screen or report to the HUD.
    AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance();
    if (pAlert && pAlert->isOpened()) {
        pAlert->close();
        pAlert->setDelegate(nullptr);
    }
}

void UIFight::onAlert(AlertBoard* pBoard, bool bOk)
{
    FightManager* pManager = Singleton<FightManager>::instance();
    // The battle resumes whichever answer was given, so declining simply lets it go on. Stopping
    // needs both a confirmed answer and a battle still running, since it may have ended by then.
    pManager->resumeFight();
    if (pBoard) pBoard->setDelegate(nullptr);
    if (pManager->isFighting() && bOk) pManager->stopFight(false);
}

// The right bar and the boss frame are set explicitly because the HUD is reused: changeToFightBoss
// may have hidden the one and shown the other in an earlier battle.
void UIFight::changeToTwoPlayerFight()
{
    showWidget(m_pBoxUnitLeft, true);
    showWidget(m_pBoxUnitRight, true);
    showWidget(m_pWidgetProgressRight, true);
    showWidget(m_pBoxBoosFrame, false);
    showWidget(m_pBoxVs, true);
    showWidget(m_pBoxAuto, true);
    showWidget(m_pBoxExit, false);
}

void UIFight::changeToShowNone()
{
    showWidget(m_pBoxUnitLeft, false);
    showWidget(m_pBoxUnitRight, false);
    showWidget(m_pBoxVs, false);
    showWidget(m_pBoxAuto, true);
    showWidget(m_pBoxExit, true);
}

// The boss borrows the right side's box and head place, with the boss frame shown where the
// ordinary right bar is hidden.
void UIFight::changeToFightBoss(MonsterVo* pMonster)
{
    showWidget(m_pBoxUnitLeft, false);
    showWidget(m_pWidgetProgressRight, false);
    showWidget(m_pBoxVs, false);
    showWidget(m_pBoxUnitRight, true);
    showWidget(m_pBoxBoosFrame, true);
    showWidget(m_pBoxAuto, true);
    showWidget(m_pBoxExit, true);
    // Without a monster the boxes are still switched, but the name and head keep their last
    // contents.
    if (!pMonster) return;
    if (m_pLabelNameBoss) m_pLabelNameBoss->setText(pMonster->getName());
    setRightHeadIcon(pMonster->getHeadIcon());
}

void UIFight::setLeftHeadIcon(const std::string& strIcon)
{
    // Remembered even when the layout has no place for the head, so getLeftHeadIcon still answers.
    m_strLeftHeadIcon = strIcon;
    setHeadIcon(m_pPosHeadLeft, strIcon);
}

void UIFight::setRightHeadIcon(const std::string& strIcon)
{
    m_strRightHeadIcon = strIcon;
    setHeadIcon(m_pPosHeadRight, strIcon);
}

void UIFight::setHeadIcon(Widget* pHolder, const std::string& strIcon)
{
    if (!pHolder) return;
    // Replaces the former head; without this, each change of icon would stack another image on the
    // holder.
    pHolder->removeAllChildren();
    ImageView* pHead = ImageView::create();
    pHead->loadTexture((uiPath + "head/" + strIcon + pngExtension).c_str());
    // Child positions count from the holder's lower left corner, so half its width and height puts
    // the head in the middle.
    pHead->setPosition(ccp(pHolder->getSize().width / 2, pHolder->getSize().height / 2));
    pHolder->addChild(pHead);
}

// A side without a player is skipped, which leaves its labels with their last texts.
void UIFight::updateUnitInfo()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    if (HeroUnit* pLeft = pManager->getPlayerLeft()) {
        if (m_pLabelNameLeft) m_pLabelNameLeft->setText(pLeft->getName());
        if (m_pLabelLevelLeft) m_pLabelLevelLeft->setText(std::to_string(pLeft->getLevel()));
    }
    if (HeroUnit* pRight = pManager->getPlayerRight()) {
        if (m_pLabelNameRight) m_pLabelNameRight->setText(pRight->getName());
        if (m_pLabelLevelRight) m_pLabelLevelRight->setText(std::to_string(pRight->getLevel()));
    }
}

void UIFight::setCount(const std::string& strText, const ccColor3B& color)
{
    if (!m_pLableCount) return;
    m_pLableCount->setText(strText);
    m_pLableCount->setColor(color);
}

Widget* UIFight::getImageGuider(int nIndex) const
{
    // Indexes 0 to 3 are valid; -1 or 4 gives null instead of reading outside the array. A valid
    // index gives null too when that widget was not bound.
    return nIndex >= 0 && nIndex < kGuiderCount ? m_pImageGuider[nIndex] : nullptr;
}

Widget* UIFight::getWidget(const char* pszName) const
{
    return findWidget<Widget>(m_pAutoLayer->getRootUIWidget(), pszName);
}

void UIFight::showSkillName(FightSite* pSite, int nId, bool bRight, FihtSlideBarState eState)
{
    std::deque<SkillNameBar*>& bars = bRight ? m_rightBars : m_leftBars;
    // Comes before the loop below, so the queue is not being walked if forceExit leads to an entry
    // being taken out.
    if (bars.size() >= kQueuedBannerLimit) bars.front()->forceExit();
    // The rises add up: a banner followed by two newer ones has moved up 2 x 50 = 100 units.
    for (SkillNameBar* pBar : bars) pBar->runAction(CCMoveBy::create(kBannerRiseSeconds, ccp(0, kBannerRise)));

    SkillNameBar* pBar = nullptr;
    // A combination banner is made from the id and side alone; the plain skill banner also needs
    // the caster's site. Any other state leaves pBar null and nothing is queued.
    if (eState == FihtSlideBarCombina)
        pBar = CombinaBar::create(nId, bRight);
    else if (eState == FihtSlideBarSkillName)
        pBar = SkillNameBar::create(pSite, nId, bRight);
    if (!pBar) return;
    // Right-hand banners start at the right edge of the screen, left-hand ones at x = 0, both at
    // the bottom.
    pBar->setPosition(ccp(bRight ? WinEnv::screenWinRect().size().width : 0, 0));
    m_pAutoLayer->addChild(pBar);
    // Held while queued, so a queue entry never outlives its banner.
    pBar->retain();
    bars.push_back(pBar);
}

// Gives up just the queue's reference and does not take the banner off the layer. It drops the
// oldest entry whoever calls, so banners of one side have to finish in the order they were queued.
// An empty queue is accepted, as after a clear.
void UIFight::removeSkillNameBarQueueFront(bool bRight)
{
    std::deque<SkillNameBar*>& bars = bRight ? m_rightBars : m_leftBars;
    if (bars.empty()) return;
    bars.front()->release();
    bars.pop_front();
}

void UIFight::clearSkillNameBarQueue()
{
    for (std::deque<SkillNameBar*>* pBars : {&m_leftBars, &m_rightBars}) {
        std::deque<SkillNameBar*> bars;
        // The member queue is emptied before any banner is removed. Should a removal call back
        // into removeSkillNameBarQueueFront, it finds nothing there, so no banner is released
        // twice and the loop's own list does not change.
        bars.swap(*pBars);
        for (SkillNameBar* pBar : bars) {
            // Removal drops the layer's reference; the queue's own keeps the banner alive through
            // the call and is given up last.
            pBar->removeFromParentAndCleanup(true);
            pBar->release();
        }
    }
}
