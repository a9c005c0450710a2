/*
 * Shows one batch of gained rewards as a timed pop-up. The list is given through setRewardInfo; on
 * entering, the veil fades in, then the light and the ground start, then the icons pop into their
 * slots, and the end of the light starts the fireworks. Action and animation callbacks lead from
 * one step to the next. mergeRewards and planSlots turn the list into icons and slot indexes
 * without touching the screen. Two flags record which armature files are still loaded, and onClose
 * and onExit empty the slots, end pending steps and give those files back.
 */
#include "GameUI/CommonUI/GainRewarAct.h"

#include <algorithm>
#include <map>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/CCFadeInEx.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "ResBar/GainItemAct.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kTenLayout = "Panel_Reward_One";
const char* const kEightLayout = "Panel_Reward_Two";
// Under the animation folder, another file's global: the paths are joined where used.
const char* const kLuminousFile = "ui/gainReward/obtain_luminous.ExportJson";
const char* const kFireworksFile = "ui/gainReward/obtain_fireworks.ExportJson";

std::string animationFile(const char* pszFile)
{
    return animationPath + pszFile;
}
const int kOpenSoundId = 123;
const GLubyte kMaskAlpha = 155;
const float kFadeSeconds = 0.2f;
const float kFireDelayStep = 0.5f;
const int kEquipKind = 1;

// Rewards of these kinds are added up into one icon per kind by mergeRewards; the others keep an
// icon for each entry.
bool isSummedKind(int nKind)
{
    return nKind == 2 || nKind == 6 || nKind == 3;
}

// Builds the layout's widget names, which count from 1 while the arrays count from 0: slot 0 is
// "Panel_reward1" in the ten-slot layout and "Panel_reward_1" in the eight-slot one.
std::string numbered(const char* pszPrefix, int nNumber)
{
    return pszPrefix + std::to_string(nNumber);
}

// Plays the first movement, when the file gave the armature one.
void playFirst(CCArmature* pArmature)
{
    if (pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playWithIndex(0);
    else CCLog("GainRewarAct: armature %s has no movement", pArmature->getName().c_str());
}
}  // namespace

GainRewarAct::GainRewarAct()
    : m_pMaskLayer(NULL),
      m_pImagePanel(NULL),
      m_pButtonPanel(NULL),
      m_pImgBg(NULL),
      m_pBoxSwitch(NULL),
      m_pLuminous(NULL),
      m_nShowCount(0),
      m_nFireIndex(0),
      m_bLuminousLoaded(false),
      m_bFireworksLoaded(false)
{
    std::fill(m_pRewardTen, m_pRewardTen + kTenSlots, static_cast<Widget*>(NULL));
    std::fill(m_pRewardEight, m_pRewardEight + kEightSlots, static_cast<Widget*>(NULL));
    std::fill(m_pFirePanel, m_pFirePanel + kFires, static_cast<Widget*>(NULL));
    std::fill(m_pFireArmature, m_pFireArmature + kFires, static_cast<CCArmature*>(NULL));
}

GainRewarAct::~GainRewarAct()
{
    m_vecRewards.clear();
    m_vecShowRewards.clear();
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool GainRewarAct::init()
{
    if (!FramePanel::init()) return false;
    const CCSize& winSize = CCDirector::sharedDirector()->getWinSize();
    m_pMaskLayer = CCLayerColor::create(ccc4(0, 0, 0, kMaskAlpha), winSize.width, winSize.height);
    m_pMaskLayer->setPosition(CCPointZero);
    getUIRootLayer()->addChild(m_pMaskLayer);

    CCAutoUILayer* pLayer = CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(GainRewarAct::initButtons));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : NULL;

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // The switch is not added to a layer, so the board holds its own reference until the
    // destructor. The widgets bound below are plain pointers into the layout.
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kTenLayout, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kEightLayout, pRoot);

    // A missing piece is logged; the show goes on without it.
    bindWidgets(pRoot,
                {{"Panel_Image", m_pImagePanel}, {"Panel_Button", m_pButtonPanel}, {"Image_4", m_pImgBg}});
    // The temporary name lives until the end of this statement, so its c_str() is good for the
    // call but must not be kept.
    for (int i = 0; i < kTenSlots; ++i)
        ::bindWidgets(pRoot, {{numbered("Panel_reward", i + 1).c_str(), m_pRewardTen[i]}});
    for (int i = 0; i < kEightSlots; ++i)
        m_pRewardEight[i] =
            bindWidget<Widget>(pRoot, numbered("Panel_reward_", i + 1).c_str());
    for (int i = 0; i < kFires; ++i)
        ::bindWidgets(pRoot, {{numbered("Panel_fire_", i + 1).c_str(), m_pFirePanel[i]}});
    return true;
}

void GainRewarAct::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_28", this, uibuttoneventselector(GainRewarAct::btnConfirm));
}

void GainRewarAct::setRewardInfo(const std::vector<CRewardVo>& vecRewards)
{
    // The list is copied, so the caller's vector may go. It has to be set before the show reaches
    // showRewardItem, which reads it once.
    m_vecRewards = vecRewards;
}

void GainRewarAct::initShowStyle()
{
    // No frame piece is drawn, so the return and cross button pointers stay null here.
    setShowStyle(false, false, false);
}

void GainRewarAct::onEnter()
{
    FramePanel::onEnter();
    Sound::play(kOpenSoundId);
    // The ground stays hidden until callBackStartAction fades it in, and both slot layouts until
    // showRewardItem picks one.
    if (m_pImgBg) m_pImgBg->setVisible(false);
    // The confirm button takes a tap from the start: a player who has seen the rewards need not wait for
    // the light to end (a tap there during the show was lost).
    if (m_pButtonPanel) m_pButtonPanel->setVisible(true);
    if (m_pBoxSwitch) m_pBoxSwitch->hideAllWidget();
    if (!m_pMaskLayer) return;
    // The rest of the show hangs on this sequence: callBackStartAction runs once the veil's 0.2 s
    // fade has ended.
    m_pMaskLayer->runAction(CCSequence::create(CCFadeInEx::create(kFadeSeconds),
                                               CCCallFunc::create(this, callfunc_selector(GainRewarAct::callBackStartAction)),
                                               NULL));
}

void GainRewarAct::callBackStartAction()
{
    // The file's data must be in the manager before the armature can be created by name. The flag
    // set next says that the file still has to be removed, by luminousEnd or by onExit.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(animationFile(kLuminousFile).c_str());
    m_bLuminousLoaded = true;
    m_pLuminous = CCArmature::create("obtain_luminous");
    playFirst(m_pLuminous);
    // The end of this movement is what starts the fireworks.
    m_pLuminous->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(GainRewarAct::luminousEnd));
    if (m_pImagePanel) {
        const CCSize size = m_pImagePanel->getSize();
        m_pLuminous->setPosition(ccp(size.width / 2, size.height / 2));
        m_pImagePanel->addNode(m_pLuminous);
    } else {
        // Without its holder the light still has to end, or the fireworks and the button never come.
        getUIRootLayer()->addChild(m_pLuminous);
    }
    CCCallFunc* pShow = CCCallFunc::create(this, callfunc_selector(GainRewarAct::showRewardItem));
    // With no ground there is no fade to wait for, so the rewards appear at once. The unused pShow
    // is autoreleased and needs no release.
    if (!m_pImgBg) {
        showRewardItem();
        return;
    }
    m_pImgBg->setVisible(true);
    // The board's ground comes in whole: the board beneath must not show through it; only the veil stays translucent.
    m_pImgBg->runAction(CCSequence::create(CCFadeIn::create(kFadeSeconds), pShow, NULL));
}

// Adds up the summed kinds and keeps the order of first appearance. Kind 2 with 100, kind 1 with 1
// and kind 2 with 50 become two entries: kind 2 with 150, then kind 1 with 1.
std::vector<CRewardVo> GainRewarAct::mergeRewards(const std::vector<CRewardVo>& vecRewards)
{
    std::map<int, int> sums;
    std::vector<CRewardVo> merged;
    for (const CRewardVo& reward : vecRewards) {
        if (!isSummedKind(reward.getKind())) {
            merged.push_back(reward);
            continue;
        }
        // The lookup must come before the addition, because operator[] creates the entry and the
        // kind would then no longer look new.
        if (sums.find(reward.getKind()) == sums.end()) merged.push_back(reward);
        sums[reward.getKind()] += reward.getCount();
    }
    // The totals are complete only after the whole list is read, so the counts are written in a
    // second pass. The merged entry keeps the other data of the first reward of its kind.
    for (CRewardVo& reward : merged)
        if (isSummedKind(reward.getKind())) reward.setCount(sums[reward.getKind()]);
    return merged;
}

// Chooses a layout and the slot of each reward. A count of 2, 4, 7 or 8 takes the eight-slot
// layout and the others the ten-slot one, filled from slot 0: 3 rewards use slots 0, 1 and 2. A
// count of 6 is split into 0 to 2 and 5 to 7. Beyond the layout's size the extra rewards get no
// slot, and zero or less gives an empty plan.
GainRewarAct::SlotPlan GainRewarAct::planSlots(int nCount)
{
    SlotPlan plan;
    if (nCount <= 0) return plan;
    if (nCount == 6) {
        plan.m_strLayout = kTenLayout;
        plan.m_vecSlots = {0, 1, 2, 5, 6, 7};
        return plan;
    }
    const bool bEight = nCount == 2 || nCount == 4 || nCount == 7 || nCount == 8;
    plan.m_strLayout = bEight ? kEightLayout : kTenLayout;
    const int nShown = std::min(nCount, bEight ? kEightSlots : kTenSlots);
    for (int i = 0; i < nShown; ++i) plan.m_vecSlots.push_back(i);
    return plan;
}

// Kind 1 is looked up as equipment, every other kind as an item. Null comes back when the goods or
// the icon cannot be made, and the caller then leaves that slot empty.
CCNode* GainRewarAct::createRewardIcon(const CRewardVo& reward)
{
    Goods* pGoods = reward.getKind() == kEquipKind ? static_cast<Goods*>(EquipMo::create(reward.getBaseId()))
                                                    : static_cast<Goods*>(ItemMo::create(reward.getBaseId()));
    if (!pGoods) return NULL;
    GoodsIconExt* pIcon = GoodsIconExt::create(pGoods);
    if (!pIcon) return NULL;
    pIcon->setCount(reward.getCount());
    if (pGoods->getGoodsVo()) pIcon->setGoodsName(pGoods->getGoodsVo()->getName().c_str());
    return pIcon;
}

void GainRewarAct::showRewardItem()
{
    // With no rewards both layouts stay hidden, while the light and the fireworks still run.
    if (m_vecRewards.empty()) return;
    m_vecShowRewards = mergeRewards(m_vecRewards);
    m_nShowCount = static_cast<int>(m_vecShowRewards.size());
    const SlotPlan plan = planSlots(m_nShowCount);
    if (m_pBoxSwitch) m_pBoxSwitch->switchToWidgetByName(plan.m_strLayout);
    // The array has to match the layout just switched to, since the plan's indexes count within
    // that layout.
    Widget** pSlots = plan.m_strLayout == kTenLayout ? m_pRewardTen : m_pRewardEight;
    for (std::size_t i = 0; i < plan.m_vecSlots.size(); ++i) {
        Widget* pSlot = pSlots[plan.m_vecSlots[i]];
        CCNode* pIcon = createRewardIcon(m_vecShowRewards[i]);
        // A missing slot or icon skips this reward only; the others keep the slots planned for
        // them.
        if (!pSlot || !pIcon) continue;
        pSlot->addNode(pIcon);
        // The icon starts at nothing, grows to 1.2 while fading in for 0.3 s, shrinks to 0.8 and
        // settles at 1.0, 0.7 s in all.
        pIcon->setScale(0);
        pIcon->runAction(CCSequence::create(
            CCSpawn::create(CCFadeIn::create(0.3f), CCScaleTo::create(0.3f, 1.2f), NULL),
            CCScaleTo::create(0.2f, 0.8f), CCScaleTo::create(0.2f, 1.0f), NULL));
    }
}

void GainRewarAct::luminousEnd(CCArmature*, MovementEventType eType, const char*)
{
    // Start and loop events are ignored, and the flag lets the step run only once for each load of
    // the file.
    if (eType != COMPLETE || !m_bLuminousLoaded) return;
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(animationFile(kLuminousFile).c_str());
    // Cleared so that onExit does not remove the same file a second time.
    m_bLuminousLoaded = false;
    showFirework();
}

void GainRewarAct::showFirework()
{
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(animationFile(kFireworksFile).c_str());
    m_bFireworksLoaded = true;
    for (int i = 0; i < kFires; ++i) {
        m_pFireArmature[i] = CCArmature::create("obtain_fireworks");
        if (!m_pFirePanel[i]) continue;
        m_pFirePanel[i]->addNode(m_pFireArmature[i]);
        m_pFirePanel[i]->setVisible(false);
        // The panels start one after another: panel 0 without delay, panel 1 after 0.5 s, panel i
        // after 0.5 * i. The callback carries no index, so delayShowFireWork counts its calls in
        // m_nFireIndex and relies on these rising delays.
        m_pFirePanel[i]->runAction(CCSequence::create(
            CCDelayTime::create(kFireDelayStep * i),
            CCCallFunc::create(this, callfunc_selector(GainRewarAct::delayShowFireWork)), NULL));
    }
    Button* pButton = getWidgetLayer()
                          ? bindWidget<Button>(getWidgetLayer()->getRootUIWidget(), "Button_28")
                          : NULL;
    // The tutorial is pointed at the confirm button only now, after the light, although the button
    // takes taps from onEnter on.
    if (pButton)
        GameNotify::postNotification(GuideEvent::GainRewarAct_showFirework_UIbutton,
                                     pButton->getVirtualRenderer(), NULL);
}

void GainRewarAct::delayShowFireWork()
{
    // Keeps the index within both arrays; onClose sets it back to 0.
    if (m_nFireIndex >= kFires) return;
    if (m_pFirePanel[m_nFireIndex]) m_pFirePanel[m_nFireIndex]->setVisible(true);
    if (m_pFireArmature[m_nFireIndex]) playFirst(m_pFireArmature[m_nFireIndex]);
    ++m_nFireIndex;
}

void GainRewarAct::btnConfirm(CCObject*)
{
    Sound::playClick();
    // Fireworks still waiting for their delay are dropped first, so none starts once the close is
    // under way.
    for (Widget* pPanel : m_pFirePanel)
        if (pPanel) pPanel->stopAllActions();
    GameNotify::postNotification(GuideEvent::GainRewarAct_btnConfirm_UIbutton, NULL, NULL);
    close();
}

void GainRewarAct::onClose()
{
    for (Widget* pSlot : m_pRewardTen)
        if (pSlot) pSlot->removeAllNodes();
    for (Widget* pSlot : m_pRewardEight)
        if (pSlot) pSlot->removeAllNodes();
    for (Widget* pPanel : m_pFirePanel)
        if (pPanel) pPanel->removeAllNodes();
    // Removing the nodes took the armatures away from their panels. These pointers held no
    // reference, so they are cleared with them.
    std::fill(m_pFireArmature, m_pFireArmature + kFires, static_cast<CCArmature*>(NULL));
    m_nFireIndex = 0;
    // Listeners are told once the slots are empty and before the base board's own close runs.
    m_rewardActEvent.notifyInterface([](IGainRewarActEvent* pListener) { pListener->onRewardActClose(); });
    FramePanel::onClose();
}

void GainRewarAct::onExit()
{
    // A pop-up closed before its light ended counts that file out too.
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    // The fireworks file is given back only here, whereas the light's file is normally removed by
    // luminousEnd.
    if (m_bFireworksLoaded) pManager->removeArmatureFileInfo(animationFile(kFireworksFile).c_str());
    if (m_bLuminousLoaded) pManager->removeArmatureFileInfo(animationFile(kLuminousFile).c_str());
    m_bFireworksLoaded = m_bLuminousLoaded = false;
    // The show's pending steps call back into the pop-up and so hold it; a board leaving the stage is
    // not cleaned up (it may come back), and this one is made for one show, so they end here.
    if (m_pMaskLayer) m_pMaskLayer->stopAllActions();
    if (m_pImgBg) m_pImgBg->stopAllActions();
    for (Widget* pPanel : m_pFirePanel)
        if (pPanel) pPanel->stopAllActions();
    FramePanel::onExit();
}
