/*
 * Plays the outcome of a lottery draw as a timed show and then offers to repeat or leave. init
 * builds the widgets, setOperationType needs them to set pictures and price, and entering the
 * scene starts a chain: the background dims, the chest opens, showRewards turns the items held by
 * LuckDrawManager into nodes, and placeSingle or placeMulti moves them into place. A new hero gets
 * a presentation of its own, while an owned hero's head turns into soul stones once the rewards
 * are out. The steps share arrays indexed by reward place, and the chain runs on actions and
 * timers that onExit has to stop.
 */
#include "GameModule/GameLuckDraw/View/LuckDrawResultView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameLuckDraw/View/LotteryViewParts.h"
#include "GameModule/GameLuckDraw/View/LuckDrawViewConstants.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/CCFadeInEx.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace LotteryViewParts;

namespace {

namespace GAME_UNITY_ID {
// The same length as kPresentationTime, so the light makes its two full turns (720 degrees) just
// while the hero is presented.
const float kLightTurnTime = 3.0f;
const float kLightTurn = 720;
}  // namespace GAME_UNITY_ID

const int kFromLotteryTable = 1;
const GLubyte kDimOpacity = 220;
const float kDimTime = 0.2f;
// Counted from the start of the chest animation; the rewards appear when it has passed, whether or
// not the layout has that animation.
const float kChestTime = 1.6f;
// A zero-based index into m_pPanelRewards: a lone reward goes to the third place.
const int kSinglePlace = 2;
const float kSingleFadeIn = 0.2f;
const float kSingleMove = 0.08f;
const float kMultiFadeOut = 0.05f;
const float kMultiStep = 0.25f;
const float kMultiFadeIn = 0.15f;
const float kMultiMove = 0.05f;
// In seconds, and tied to kPresentationTime: if it were shorter, the next reward would land while
// the hero is still being presented.
const int kNewHeroWait = 3;
const float kOwnedTipTime = 0.4f;
const float kNewHeroTipTime = 2.8f;
const float kFigureDrop = -50;
const float kFigureStartScale = 0.5f;
const float kFigureGrowTime = 0.5f;
const float kStarDelay = 0.6f;
const float kPresentationTime = 3.0f;
// Used twice: bindWidgets lowers the button strip by this much and showOverRewards raises it by
// the same, which brings it back to its layout position.
const float kButtonsRise = 132;
const float kButtonsRiseTime = 0.5f;
const float kButtonsTipTime = 2.0f;
const int kHeadQuality = 2;
const float kHeadStartY = 600;
// Orders within the top layer: the hero presentation uses 0 to 2, the stone effects 3, and the
// tip's banner and text lie above them at 10 and 11.
const int kBannerZ = 10;
const int kStonesLabelZ = 11;
const int kStoneEffectZ = 3;
const ccColor3B kStonesColor = {121, 250, 100};
const float kStonesFontSize = 25;
const float kBannerScaleX = 1.5f;
const char* const kHasGotRole = "5_hasGotRole";

std::string teamSummonPath()
{
    return uiPath + "Team/TeamSummon/";
}
std::string heroEffectFile()
{
    return teamSummonPath() + "pet_icon/pet_icon.ExportJson";
}
std::string starEffectFile()
{
    return teamSummonPath() + "pet_xingxing/pet_xingxing.ExportJson";
}
std::string stoneEffectFile()
{
    return animationPath + "ui/zuanshi/zuanshi.ExportJson";
}

// An armature without movements is left still, since index 0 needs at least one movement to exist.
void playFirstMovement(CCArmature* pArmature)
{
    if (pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playWithIndex(0);
}

// Takes the pointer by reference and nulls it, so a second call does nothing instead of touching a
// node its parent has already released.
template <class Node>
void removeNode(Node*& pNode)
{
    if (pNode) pNode->removeFromParentAndCleanup(true);
    pNode = nullptr;
}

}  // namespace

LuckDrawResultView::LuckDrawResultView() = default;

LuckDrawResultView::~LuckDrawResultView()
{
    // After onExit has run, this finds null pointers, an empty effect list and cleared flags, so
    // the armature files are not released twice.
    dropArmatureFiles();
}

bool LuckDrawResultView::init()
{
    if (!FramePanel::init()) return false;
    const CCSize win = WinEnv::worldWinSize();
    m_pDimLayer = CCLayerColor::create(ccc4(0, 0, 0, 255), win.width, win.height);
    m_pDimLayer->setPosition(CCPointZero);
    // Behind the widget layer, so that the dimming covers the scene but not the rewards.
    getUIRootLayer()->addChild(m_pDimLayer, -1);
    CCAutoUILayer* pLayer = CCAutoUILayer::create(layoutPath("LuckyDrawResult").c_str());
    if (!pLayer || !bindWidgets(pLayer)) {
        CCLog("LuckDrawResultView: the result layout lacks a widget");
        return false;
    }
    pLayer->setButtonEventSelector(uibuttoneventselector(LuckDrawResultView::onButton));
    pLayer->setTarget(this);
    setWidgetLayer(pLayer);
    // Both buttons stay dead until showOverRewards, so that the view can't be closed by them in
    // the middle of the show.
    m_pBtnAgain->setTouchEnabled(false);
    m_pBtnSubmit->setTouchEnabled(false);

    // The sheet has to be loaded first, because createWithSpriteFrameName looks the frame up in
    // the shared frame cache.
    loadSheetForFrame("Team/TeamSummon/TeamSummon0", "zitia.png");
    m_pStonesBanner = CCSprite::createWithSpriteFrameName("zitia.png");
    if (m_pStonesBanner) {
        m_pStonesBanner->setPosition(ccp(win.width * 0.5f, win.height / 7));
        m_pStonesBanner->setScaleX(kBannerScaleX);
        m_pStonesBanner->setVisible(false);
        getTopLayer()->addChild(m_pStonesBanner, kBannerZ);
    }
    m_pStonesLabel = CCLabelTTF::create(Singleton<LocalString>::instance()->getStringByKey(kHasGotRole), "Arial",
                                        kStonesFontSize);
    // The same point as the banner, so the text lies on it. The tip works without the banner,
    // which may be null, but not without the label.
    m_pStonesLabel->setPosition(ccp(win.width * 0.5f, win.height / 7));
    m_pStonesLabel->setColor(kStonesColor);
    m_pStonesLabel->setVisible(false);
    getTopLayer()->addChild(m_pStonesLabel, kStonesLabelZ);

    ImageView* pNpc = ImageView::create();
    pNpc->setAnchorPoint(ccp(0, 0.2f));
    pNpc->loadTexture((goodsPath + "npc/2" + pngExtension).c_str());
    m_pBoxNpcView->addChild(pNpc);
    return true;
}

bool LuckDrawResultView::bindWidgets(CCWidgetLayer* pLayer)
{
    Widget* pRoot = pLayer->getRootUIWidget();
    // The leading colons reach the free helper, which this method's own name would otherwise hide.
    // A failed binding is reported only at the end, so the strip is checked for null before it is
    // moved.
    const bool bBound = ::bindWidgets(pRoot, {{"Panel_left", m_pPanelLeft},
                                              {"Panel_Begin", m_pPanelBegin},
                                              {"Panel_Reward", m_pPanelRewards, 1},
                                              {"Label_Cost", m_pLabelCrystal},
                                              {"Label_Again", m_pLabelAgain},
                                              {"Panel_Btn", m_pPanelBtn},
                                              {"Panel_Content", m_pPanelContent},
                                              {"Image_37", m_pBoxOpen},
                                              {"Image_33", m_pBoxClose},
                                              {"Img_cry", m_pCryIcon},
                                              {"Img_key", m_pKeyIcon},
                                              {"Button_DrawAgain", m_pBtnAgain},
                                              {"Button_Submit", m_pBtnSubmit},
                                              {"box_npc", m_pBoxNpcView}});
    // The strip sits at the bottom of the layout and waits below the screen until the rewards are out.
    if (m_pPanelBtn) m_pPanelBtn->setPositionY(m_pPanelBtn->getPositionY() - kButtonsRise);
    return bBound;
}

void LuckDrawResultView::initShowStyle()
{
    setShowStyle(false, false, false);
}

void LuckDrawResultView::onSceneUnload()
{
    setWidgetLayer(nullptr);
    FramePanel::onSceneUnload();
}

// Call it after init, as it writes to bound widgets. The result argument is not read: the rewards
// come later from LuckDrawManager. Module and kind must be stored before againTypeId, which reads
// both. A type of 10 draws gives a label with 10 and the multiple layout; without a type record
// the count falls back to 1 and the price to 0.
void LuckDrawResultView::setOperationType(const LotteryProtocol::LotteryResultVO&, int nModuleId, LuckDrawType kind)
{
    m_nModuleId = nModuleId;
    m_drawKind = kind;
    m_pCryIcon->setVisible(true);
    m_pKeyIcon->setVisible(false);
    const bool bEquip = nModuleId == kEquipModule;
    m_pBoxOpen->loadTexture((uiPath + (bEquip ? "LuckyDraw/logo3.png" : "LuckyDraw/openChests.png")).c_str());
    m_pBoxClose->loadTexture((uiPath + (bEquip ? "LuckyDraw/openChests1.png" : "LuckyDraw/closeChests.png")).c_str());
    LotteryTypeVo* pType = lotteryTypeOf(againTypeId());
    const int nCount = pType ? pType->getCount() : 1;
    m_bMulti = nCount >= 2;
    m_pLabelAgain->setText(Singleton<LocalString>::instance()->replaceString("26_DrawRepeatAgain", nCount));
    showPrice(m_pLabelCrystal, pType ? pType->getCrystal() : 0, ownCrystal());
}

// Finds the type a repeat would use: the manager first tells whether the draw is free now, and
// that answer picks the type. The result stays 0 when the manager sets none, which againCallback
// takes as nothing to repeat.
int LuckDrawResultView::againTypeId() const
{
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    bool bFree = false;
    pLottery->getLotteryTypeIdFree(m_nModuleId, m_drawKind, bFree);
    int nTypeId = 0;
    pLottery->getLotteryTypeId(m_nModuleId, bFree, m_drawKind, nTypeId);
    return nTypeId;
}

void LuckDrawResultView::onEnter()
{
    FramePanel::onEnter();
    // Hidden during the dimming; blackCallBack shows the three panels again when the fade is over.
    m_pPanelLeft->setVisible(false);
    m_pPanelBtn->setVisible(false);
    m_pPanelContent->setVisible(false);
    m_pDimLayer->runAction(CCSequence::create(CCFadeInEx::create(kDimTime),
                                              CCCallFunc::create(this, callfunc_selector(LuckDrawResultView::blackCallBack)),
                                              nullptr));
}

void LuckDrawResultView::onExit()
{
    // The strip runs its own sequence, which calls back into this view. Stopping the view's
    // actions doesn't reach it, so it is stopped separately.
    m_pPanelBtn->stopAllActions();
    stopAllActions();
    unscheduleAllSelectors();
    dropArmatureFiles();
    FramePanel::onExit();
}

// Runs when the dimming is done. The delegate hears of it with false, meaning no repeat, before
// the chest starts to move.
void LuckDrawResultView::blackCallBack()
{
    if (m_pDelegate) m_pDelegate->onLuckDraw(false);
    m_pPanelLeft->setVisible(true);
    m_pPanelBtn->setVisible(true);
    m_pPanelContent->setVisible(true);
    checkBestQuality();
    if (ActionObject* pChest = getWidgetLayer()->getActionByName("Animation0")) pChest->play();
    scheduleOnce(schedule_selector(LuckDrawResultView::showRewards), kChestTime);
}

// Decides whether the left panel stays, which blackCallBack has just shown. One best-quality row
// is enough to keep it, so the loop stops there; if lottery rows are found but none is of best
// quality, it is hidden. When no item leads to a lottery row, the panel stays visible.
void LuckDrawResultView::checkBestQuality()
{
    for (const LotteryProtocol::LotteryItemVO& item : Singleton<LuckDrawManager>::instance()->getLotteryItemVo()) {
        if (item.fromLotteryTable != kFromLotteryTable) continue;
        LuckyDrawConfigVo* pRow = findGameRecord<LuckyDrawConfigVo>(LotteryConfig, item.entryId);
        if (!pRow) continue;
        m_pPanelLeft->setVisible(pRow->getBestQuality());
        if (pRow->getBestQuality()) return;
    }
}

// Resolves each drawn item to a kind and id through one of two tables, chosen by fromLotteryTable.
// An item without a row is still pushed, so an index in m_rewards remains the item's place in the
// draw.
void LuckDrawResultView::showRewards(float)
{
    m_rewards.clear();
    for (const LotteryProtocol::LotteryItemVO& item : Singleton<LuckDrawManager>::instance()->getLotteryItemVo()) {
        Reward reward;
        reward.nCount = item.count;
        reward.bOwned = item.itemFlag == 1;
        if (item.fromLotteryTable == kFromLotteryTable) {
            if (LuckyDrawConfigVo* pRow = findGameRecord<LuckyDrawConfigVo>(LotteryConfig, item.entryId)) {
                reward.nType = pRow->getRewardType();
                reward.nId = Utils::converToInt(pRow->getDetail());
            }
        } else if (SpecialLotteryVo* pRow = SpecialLotteryTable::indexRecordForKey(std::to_string(item.entryId))) {
            reward.nType = pRow->getRewardType();
            reward.nId = Utils::converToInt(pRow->getDetail());
        } else {
            CCLog("LuckDrawResultView: %s has no row %d", SpecialLotteryConfig, item.entryId);
        }
        m_rewards.push_back(reward);
    }
    if (m_rewards.size() > static_cast<std::size_t>(kPlaces)) {
        CCLog("LuckDrawResultView: %d rewards came; the first %d are shown", static_cast<int>(m_rewards.size()), kPlaces);
        // The place arrays are indexed by reward number, so anything past kPlaces would write
        // outside them.
        m_rewards.resize(kPlaces);
    }
    hideTip();
    int nPlaced = 0;
    for (int i = 0; i < static_cast<int>(m_rewards.size()); ++i) {
        if (createRewardNode(i, m_rewards[i])) ++nPlaced;
    }
    // With no node there is no action to carry the finishing callback, so the ending is started
    // directly; otherwise the buttons would never rise.
    if (nPlaced == 0) {
        showOverRewards();
        return;
    }
    if (m_bMulti) placeMulti(nPlaced);
    else placeSingle();
}

// Builds the node of one reward and returns false, logged, when there is nothing to show; the
// place then stays empty and is passed over later. A goods reward fills only m_pIcons. A hero
// fills m_pHeads and, if the stone item exists, m_pIcons with a hidden icon of the stones it may
// turn into.
bool LuckDrawResultView::createRewardNode(int nPlace, const Reward& reward)
{
    m_bTurnedToStones[nPlace] = false;
    // Cleared for each reward, so the value left at the end belongs to the last one. Earlier new
    // heroes need no final wait, as placeMulti already delays what follows them.
    m_nFinalWait = 0;
    if (reward.nType == kRewardItem ||
        reward.nType == kRewardEquip) {
        Goods* pGoods = reward.nType == kRewardItem
                            ? static_cast<Goods*>(ItemMo::create(reward.nId))
                            : static_cast<Goods*>(EquipMo::create(reward.nId));
        GoodsIconExt* pIcon = pGoods ? GoodsIconExt::create(pGoods) : nullptr;
        if (!pIcon) {
            CCLog("LuckDrawResultView: reward %d of kind %d has no goods row", reward.nId, reward.nType);
            return false;
        }
        pIcon->setCount(reward.nCount);
        pIcon->setGoodsName(pGoods->getGoodsVo()->getName().c_str());
        // Starts invisible; the fade in placeSingle or placeMulti brings it up.
        pIcon->setOpacity(0);
        m_pPanelBegin->addNode(pIcon);
        m_pIcons[nPlace] = pIcon;
        return true;
    }
    if (reward.nType != kRewardHero) {
        CCLog("LuckDrawResultView: a reward of kind %d has nothing to show", reward.nType);
        return false;
    }
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(reward.nId);
    if (!pPet) {
        CCLog("LuckDrawResultView: %s has no hero %d", PetConfig, reward.nId);
        return false;
    }
    int nStoneId = 0;
    int nStones = 0;
    // Leaves both values at 0 when it finds no hero row, which is why they are initialised above.
    getRecoveryNumByStone(reward.nId, nStoneId, nStones);
    m_nStoneCounts[nPlace] = nStones;
    HeadExt* pHead = HeadExt::create();
    pHead->setHeadId(reward.nId);
    pHead->setQuality(kHeadQuality);
    pHead->setPositionY(kHeadStartY);
    pHead->setHeadName(pPet->getName().c_str());
    pHead->setHeadStar(pPet->getStarCount());
    m_pPanelBegin->addNode(pHead);
    m_pHeads[nPlace] = pHead;
    ItemMo* pStone = ItemMo::create(nStoneId);
    if (GoodsIconExt* pIcon = pStone ? GoodsIconExt::create(pStone) : nullptr) {
        pIcon->setCount(nStones);
        pIcon->setGoodsName(pStone->getGoodsVo()->getName().c_str());
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        pIcon->setPosition(CCPointZero);
        pIcon->setVisible(false);
        // As a child of the head the icon moves along with it, and it stays hidden until
        // showChangeToStone.
        pHead->addChild(pIcon);
        m_pIcons[nPlace] = pIcon;
    }
    DataAnalysisManager* pAnalytics = Singleton<DataAnalysisManager>::instance();
    pAnalytics->trackCustomEvents(pPet->getName());
    pAnalytics->trackCustomEvents(Singleton<LocalString>::instance()->replaceString("0_DrawTeamByStar", pPet->getStarCount()));
    // An owned hero is marked for the change to stones. A new one makes showOverRewards hold the
    // ending for 3 seconds while it is presented.
    if (reward.bOwned) m_bTurnedToStones[nPlace] = true;
    else m_nFinalWait = kNewHeroWait;
    return true;
}

CCNode* LuckDrawResultView::getRewardNode(int nPlace) const
{
    if (nPlace < 0 || nPlace >= kPlaces) return nullptr;
    // The head comes first because a hero's place can hold both, and its icon is only a child of
    // the head. Null means that the place has nothing to show.
    if (m_pHeads[nPlace]) return m_pHeads[nPlace];
    return m_pIcons[nPlace];
}

// The centre of a reward place in the coordinates of m_pPanelBegin, the parent of the reward
// nodes. It goes through world space because the place widget has a coordinate system of its own.
// The index isn't checked here.
CCPoint LuckDrawResultView::placeInBegin(int nPlace) const
{
    Widget* pPlace = m_pPanelRewards[nPlace];
    const CCSize size = pPlace->getSize();
    const CCPoint world = pPlace->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    return m_pPanelBegin->convertToNodeSpace(world);
}

void LuckDrawResultView::placeSingle()
{
    // Remembered for showChangeToStone, which must play the effect at the single place instead of
    // the reward's own index.
    m_bSingle = true;
    for (int i = 0; i < static_cast<int>(m_rewards.size()); ++i) {
        CCNode* pNode = getRewardNode(i);
        if (!pNode) continue;
        // One reward only: the first that has something to show.
        pNode->setTag(i);
        if (m_pHeads[i]) showRoleRewards(i);
        pNode->runAction(CCSequence::create(CCFadeIn::create(kSingleFadeIn),
                                            CCMoveTo::create(kSingleMove, placeInBegin(kSinglePlace)),
                                            CCCallFuncN::create(this, callfuncN_selector(LuckDrawResultView::showOverRewardsNode)),
                                            nullptr));
        return;
    }
}

// Starts the sequences of all rewards at once and staggers them by their delays. nPlaced must
// equal the number of places with a node, because the countdown from it decides which sequence
// ends the show.
void LuckDrawResultView::placeMulti(int nPlaced)
{
    float fExtra = 0;
    int nLeft = nPlaced;
    for (int i = 0; i < static_cast<int>(m_rewards.size()); ++i) {
        CCNode* pNode = getRewardNode(i);
        if (!pNode) continue;
        pNode->setTag(i);
        CCArray* pSteps = CCArray::create();
        // Hides a head while it waits for its turn, as createRewardNode sets opacity 0 on goods
        // icons but not on heads.
        pSteps->addObject(CCFadeOut::create(kMultiFadeOut));
        // With a new hero at place 0, the reward at place 3 waits 0.25 * 3 + 3 = 3.75 seconds;
        // without the hero it would be 0.75.
        pSteps->addObject(CCDelayTime::create(kMultiStep * i + fExtra));
        pSteps->addObject(CCFadeIn::create(kMultiFadeIn));
        pSteps->addObject(CCMoveTo::create(kMultiMove, placeInBegin(i)));
        pSteps->addObject(CCCallFuncN::create(this, callfuncN_selector(LuckDrawResultView::onRewardPlaced)));
        if (--nLeft == 0)
            pSteps->addObject(CCCallFuncN::create(this, callfuncN_selector(LuckDrawResultView::showOverRewardsNode)));
        pNode->runAction(CCSequence::create(pSteps));
        // Every later reward waits for a new hero's presentation.
        if (m_pHeads[i] && !m_rewards[i].bOwned) fExtra += kNewHeroWait;
    }
}

void LuckDrawResultView::onRewardPlaced(CCNode* pNode)
{
    const int nPlace = pNode->getTag();
    // A hero brings its tip or presentation; goods clear the tip that an owned hero before them
    // may have left.
    if (m_pHeads[nPlace]) showRoleRewards(nPlace);
    else hideTip();
}

// An owned hero gets only the tip with its stone count, for 0.4 seconds. A new one gets the full
// presentation in the top layer: effect, turning light, growing figure and, a little later, the
// stars. Its nodes are kept in members so that callBackLight can take them down.
void LuckDrawResultView::showRoleRewards(int nPlace)
{
    if (m_rewards[nPlace].bOwned) {
        m_pStonesLabel->setString((std::string(Singleton<LocalString>::instance()->getStringByKey(kHasGotRole)) +
                                   std::to_string(m_nStoneCounts[nPlace]))
                                      .c_str());
        m_pStonesLabel->setVisible(true);
        if (m_pStonesBanner) m_pStonesBanner->setVisible(true);
        scheduleOnce(schedule_selector(LuckDrawResultView::hideTipLater), kOwnedTipTime);
        return;
    }
    hideTip();
    scheduleOnce(schedule_selector(LuckDrawResultView::hideTipLater), kNewHeroTipTime);
    // A presentation still running gives way to the next hero's.
    callBackLight(0);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    // The armature data must be registered before CCArmature::create can build from it by name.
    // The flag records that callBackLight has to unregister it.
    pArmatures->addArmatureFileInfo(heroEffectFile().c_str());
    pArmatures->addArmatureFileInfo(starEffectFile().c_str());
    m_bHeroFilesLoaded = true;
    const CCSize win = WinEnv::worldWinSize();
    const CCPoint centre(win.width / 2, win.height / 2);
    m_pHeroEffect = CCArmature::create("pet_icon");
    m_pHeroEffect->setPosition(centre);
    getTopLayer()->addChild(m_pHeroEffect, 0);
    playFirstMovement(m_pHeroEffect);
    m_pLight = CCSprite::create((teamSummonPath() + "pet_icon/guang.png").c_str());
    if (m_pLight) {
        m_pLight->setPosition(centre);
        m_pLight->runAction(CCRotateTo::create(GAME_UNITY_ID::kLightTurnTime, GAME_UNITY_ID::kLightTurn));
        getTopLayer()->addChild(m_pLight, 0);
    }
    m_pHeroFigure = GameUnit::create();
    if (PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(m_rewards[nPlace].nId))
        m_pHeroFigure->loadSkin(monsterSkinPath, pPet->getModel());
    m_pHeroFigure->setPosition(ccp(centre.x, centre.y + kFigureDrop));
    m_pHeroFigure->setScale(kFigureStartScale);
    m_pHeroFigure->runAction(CCScaleTo::create(kFigureGrowTime, 1.0f));
    getTopLayer()->addChild(m_pHeroFigure, 1);
    // The figure has reached full size after 0.5 seconds, so the stars come just after it.
    scheduleOnce(schedule_selector(LuckDrawResultView::callStar), kStarDelay);
    scheduleOnce(schedule_selector(LuckDrawResultView::callBackLight), kPresentationTime);
}

void LuckDrawResultView::callStar(float)
{
    // The star armature can't be built once callBackLight has dropped its data.
    if (!m_bHeroFilesLoaded) return;
    const CCSize win = WinEnv::worldWinSize();
    m_pStarEffect = CCArmature::create("pet_xingxing");
    m_pStarEffect->setPosition(ccp(win.width / 2, win.height / 2));
    getTopLayer()->addChild(m_pStarEffect, 2);
    playFirstMovement(m_pStarEffect);
}

// Ends a hero's presentation, as a timer or called directly; the time argument is unused.
void LuckDrawResultView::callBackLight(float)
{
    // On a direct call both timers may still be pending. Left alone, the old one would cut the
    // next hero's presentation short.
    unschedule(schedule_selector(LuckDrawResultView::callStar));
    unschedule(schedule_selector(LuckDrawResultView::callBackLight));
    removeNode(m_pHeroFigure);
    removeNode(m_pLight);
    removeNode(m_pHeroEffect);
    // The armature nodes go before the data they were built from is unregistered below.
    removeNode(m_pStarEffect);
    if (!m_bHeroFilesLoaded) return;
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->removeArmatureFileInfo(heroEffectFile().c_str());
    pArmatures->removeArmatureFileInfo(starEffectFile().c_str());
    m_bHeroFilesLoaded = false;
}

void LuckDrawResultView::showOverRewards()
{
    setAgainTip(m_nModuleId, m_drawKind);
    m_pBtnAgain->setTouchEnabled(true);
    m_pBtnSubmit->setTouchEnabled(true);
    m_pPanelBtn->runAction(CCSequence::create(
        CCDelayTime::create(static_cast<float>(m_nFinalWait)),
        CCCallFunc::create(this, callfunc_selector(LuckDrawResultView::showChangeToStone)),
        CCMoveBy::create(kButtonsRiseTime, ccp(0, kButtonsRise)),
        CCCallFunc::create(this, callfunc_selector(LuckDrawResultView::postShowButtons)),
        CCDelayTime::create(kButtonsTipTime), CCCallFunc::create(this, callfunc_selector(LuckDrawResultView::hideTip)),
        nullptr));
}

void LuckDrawResultView::postShowButtons()
{
    // Posted only after the rise, when the button handed to the guide stands at its final
    // position.
    GameNotify::postNotification(GuideEvent::LuckDrawResultView_showButtonCallback_SubmitUIButton,
                                 m_pBtnSubmit->getVirtualRenderer(), nullptr);
}

// Plays the stone effect over each head marked as owned. The file is loaded at the first such
// head, so a draw without one never loads it.
void LuckDrawResultView::showChangeToStone()
{
    for (int i = 0; i < kPlaces; ++i) {
        if (!m_pHeads[i] || !m_bTurnedToStones[i]) continue;
        if (!m_bStoneFileLoaded) {
            CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(stoneEffectFile().c_str());
            m_bStoneFileLoaded = true;
        }
        // The head shows its stones from the start of the effect.
        if (m_pIcons[i]) m_pIcons[i]->setVisible(true);
        m_pHeads[i]->showHeadName(false);
        CCArmature* pEffect = CCArmature::create("zuanshi");
        // Such an effect would never report COMPLETE. Counting it would keep
        // m_nStoneEffectsRunning above 0 and the file loaded; the stones are already shown, so it
        // is just passed over.
        if (pEffect->getAnimation()->getMovementCount() == 0) continue;
        const CCPoint world = m_pPanelBegin->convertToWorldSpace(m_bSingle ? placeInBegin(kSinglePlace) : placeInBegin(i));
        pEffect->setPosition(getTopLayer()->convertToNodeSpace(world));
        // The tag leads overChangeArmature back to the reward's place.
        pEffect->setTag(i);
        getTopLayer()->addChild(pEffect, kStoneEffectZ);
        pEffect->getAnimation()->setMovementEventCallFunc(this,
                                                          movementEvent_selector(LuckDrawResultView::overChangeArmature));
        pEffect->getAnimation()->playWithIndex(0);
        m_stoneEffects.push_back(pEffect);
        ++m_nStoneEffectsRunning;
    }
    // Nothing will report an end, so a file loaded for effects that didn't run is released here.
    if (m_nStoneEffectsRunning == 0) dropStoneEffects();
}

// Called for an effect's movement events, not just its end, so the head is switched to stones
// before the type is checked. With three effects, the first two ends only hide theirs and the
// third, bringing the count to 0, starts the cleanup.
void LuckDrawResultView::overChangeArmature(CCArmature* pArmature, MovementEventType type, const char*)
{
    const int nPlace = pArmature->getTag();
    if (nPlace >= 0 && nPlace < kPlaces && m_pHeads[nPlace]) {
        if (m_pIcons[nPlace]) m_pIcons[nPlace]->setVisible(true);
        m_pHeads[nPlace]->showHeadName(false);
    }
    if (type != COMPLETE) return;
    pArmature->setVisible(false);
    // The effects and their file go once the last is done, after this call of the effect's own.
    if (--m_nStoneEffectsRunning == 0)
        runAction(CCCallFunc::create(this, callfunc_selector(LuckDrawResultView::dropStoneEffects)));
}

void LuckDrawResultView::dropStoneEffects()
{
    // May also come from onExit while effects still run, so the nodes are removed before the file
    // and the count is reset instead of being expected at 0.
    for (CCArmature* pEffect : m_stoneEffects) pEffect->removeFromParentAndCleanup(true);
    m_stoneEffects.clear();
    m_nStoneEffectsRunning = 0;
    if (m_bStoneFileLoaded) {
        CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(stoneEffectFile().c_str());
        m_bStoneFileLoaded = false;
    }
}

// callBackLight handles the hero and star files, dropStoneEffects the stone file. Each removes its
// nodes first and checks its own flag.
void LuckDrawResultView::dropArmatureFiles()
{
    callBackLight(0);
    dropStoneEffects();
}

void LuckDrawResultView::hideTip()
{
    if (m_pStonesBanner) m_pStonesBanner->setVisible(false);
    m_pStonesLabel->setVisible(false);
}

void LuckDrawResultView::setAgainTip(int nModuleId, LuckDrawType kind)
{
    // Only a single draw on the equipment module can be paid with keys; for the rest the crystal
    // price from setOperationType stays.
    if (nModuleId != kEquipModule || kind != kLuckDrawSingle) return;
    bool bEnough = false;
    int nKeyItem = 0;
    int nKeyType = 0;
    int nKeyCost = 0;
    Singleton<LuckDrawManager>::instance()->getLotteryTypeByKey(bEnough, nKeyItem, nKeyType, nKeyCost);
    if (!bEnough) return;
    m_pCryIcon->setVisible(false);
    m_pKeyIcon->setVisible(true);
    // The cost also stands in as the amount owned, since bEnough has already settled that the keys
    // suffice.
    showPrice(m_pLabelCrystal, nKeyCost, nKeyCost);
}

void LuckDrawResultView::onButton(Button* pButton)
{
    const std::string strName = pButton->getName();
    // The widget names from the layout pick the action; a button with another name is ignored.
    if (strName == "Button_DrawAgain") againCallback();
    else if (strName == "Button_Submit") submitCallback();
}

void LuckDrawResultView::againCallback()
{
    // Kept alive past the close: the controller lets the board go.
    retain();
    close();
    Sound::playClick();
    // True tells the delegate that another draw follows, unlike the false that submitCallback
    // sends.
    if (m_pDelegate) m_pDelegate->onLuckDraw(true);
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    int nTypeId = 0;
    if (m_nModuleId == kEquipModule && m_drawKind == kLuckDrawSingle) {
        bool bEnough = false;
        int nKeyItem = 0;
        int nKeyCost = 0;
        pLottery->getLotteryTypeByKey(bEnough, nKeyItem, nTypeId, nKeyCost);
        // Drops whatever type the key lookup wrote when the keys don't suffice, so that the next
        // line falls back to againTypeId.
        if (!bEnough) nTypeId = 0;
    }
    if (nTypeId == 0) nTypeId = againTypeId();
    if (nTypeId != 0) pLottery->reqSendLottery(nTypeId);
    else CCLog("LuckDrawResultView: module %d has no draw to repeat", m_nModuleId);
    release();
}

void LuckDrawResultView::submitCallback()
{
    Sound::playClick();
    // Sent before the close, while the button it hands over is still in place.
    GameNotify::postNotification(GuideEvent::LuckDrawResultView_submitCallback_SubmitUIButton,
                                 m_pBtnSubmit->getVirtualRenderer(), nullptr);
    ILuckDraw* pDelegate = m_pDelegate;
    retain();
    close();
    if (pDelegate) pDelegate->onLuckDraw(false);
    release();
}

// Reads the soul stone id and the number of stones an owned hero turns into. An unknown hero
// leaves both outputs as they were, so the caller must initialise them.
void LuckDrawResultView::getRecoveryNumByStone(int nPetId, int& nSoulStoneId, int& nStoneCount)
{
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(nPetId);
    if (!pPet) {
        CCLog("LuckDrawResultView: %s has no hero %d", PetConfig, nPetId);
        return;
    }
    nSoulStoneId = pPet->getSoulStoneId();
    Utils::StringDeque parts;
    Utils::split(pPet->getRecoveryNum(), "_", parts, true);
    // The count is the second part of the text: "11_30" gives 30, while "30" alone has no second
    // part and gives 0.
    nStoneCount = parts.size() >= 2 ? Utils::converToInt(parts[1]) : 0;
}
