/*
 * Builds the board that ends a battle and plays it as a chain of callbacks. showWinOrLost picks a
 * layout by result, fight type and replay flag; a live board starts its result armature while that
 * layout is built. The armature's completion event leads to the ray on a win, then to a map
 * stage's stars, the reward icons and finally endStep, which reveals the button bar. Steps share
 * m_pIconList, the star array and node tags, which tell a callback whether its node is the last
 * one. A replay takes its own layout and runs none of this chain.
 */
#include "GameModule/GameFight/View/ResultBoard.h"
#include "CCLogDetail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/FightReturnRoute.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/LevelUpBoards.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kArmatureFolder = "android/animation/fightResult/";
const char* const kArmatureFiles[] = {"NewAnimation1.ExportJson", "NewAnimation.ExportJson", "NewAnimation2.ExportJson"};
const char* const kLoseArmature = "NewAnimation";
const char* const kWinArmature = "NewAnimation1";
const char* const kRayArmature = "NewAnimation2";
const char* const kWinLayout = "fight/fight_result/FightResultwin.ExportJson";
const char* const kLossLayout = "fight/fight_result/FightResultfailure.ExportJson";
const char* const kPlayBackLayout = "fight/fight_result/FightPlayBack.ExportJson";
const ccColor4B kShadeColor = {0, 0, 0, 100};
const int kCaptionWidth = 340;
const int kItemPackage = 0;
const int kStarTagBase = 10;
const float kIconRowPadding = 5.0f;
const float kIconColumnPadding = 8.0f;
const float kStarDelay = 0.1f;
const float kStarStep = 0.16f;
const float kStarStartScale = 2.5f;
const float kStarScaleSeconds = 0.08f;
const float kIconDelay = 0.1f;
const float kIconStep = 0.25f;
const float kIconStartScale = 1.8f;
const float kIconFadeSeconds = 0.1f;
const float kIconBounceSeconds = 0.05f;

// Reward kinds drawn as a resource (gold, crystal, experience, honour and the others); 0 and 1 are goods.
bool isResourceKind(int nKind)
{
    switch (nKind) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 8:
        case 9: return true;
        default: return false;
    }
}

// Writes to either kind of text widget the layout may use. A null pointer or another widget type
// fails both casts, and nothing happens.
void setWidgetText(Widget* pWidget, const std::string& strText)
{
    if (Label* pLabel = dynamic_cast<Label*>(pWidget))
        pLabel->setText(strText);
    else if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget))
        pAtlas->setStringValue(strText);
}

}  // namespace

ResultBoard::ResultBoard()
{
    // CCArray::create returns an autoreleased array, so it is retained here and released in the
    // destructor. The array also retains its icons, which keeps them valid even if no award panel
    // holds them.
    m_pIconList = CCArray::create();
    m_pIconList->retain();
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    // CCArmature::create finds armatures by name among the loaded data, so the files are
    // registered before any layout is built. The destructor removes the same three.
    for (const char* pszFile : kArmatureFiles) pManager->addArmatureFileInfo((std::string(kArmatureFolder) + pszFile).c_str());
}

ResultBoard::~ResultBoard()
{
    CCObject* pObject = nullptr;
    // The icons' sequences call back into this board, so they are stopped before the list lets go
    // of them.
    CCARRAY_FOREACH(m_pIconList, pObject) static_cast<CCNode*>(pObject)->stopAllActions();
    m_pIconList->release();
    // The armature has this board as its callback target; clearing it keeps a late movement event
    // from reaching a destroyed object.
    if (m_pResultArmature) m_pResultArmature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszFile : kArmatureFiles)
        pManager->removeArmatureFileInfo((std::string(kArmatureFolder) + pszFile).c_str());
}

// Asks the manager on every call instead of keeping a copy, so each branch on the board follows
// the manager's current type.
int ResultBoard::fightType() const
{
    return Singleton<FightManager>::instance()->getFightType();
}

// Null for an index outside 0 to 2, and also for a star that was never bound: only a live, won map
// stage fills the array.
Widget* ResultBoard::getStar(int nIndex) const
{
    return nIndex >= 0 && nIndex < kStarCount ? m_stars[nIndex] : nullptr;
}

// Both registrations last only while the board is on stage; onExit takes them back.
void ResultBoard::onEnter()
{
    UIBoard::onEnter();
    Singleton<FightManager>::instance()->getFightNotify().addNotifyInterface(this, true);
    Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(this, true);
}

void ResultBoard::onExit()
{
    // No delayed step runs once the board has gone.
    stopAllActions();
    // stopAllActions on the board covers only its own actions. Icons and stars run their sequences
    // themselves, so each one is stopped separately.
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pIconList, pObject) static_cast<CCNode*>(pObject)->stopAllActions();
    for (Widget* pStar : m_stars)
        if (pStar) pStar->stopAllActions();
    UIBoard::onExit();
    // The board may leave the stage when every singleton ends, after the battle's manager has gone.
    if (FightManager* pFight = Singleton<FightManager>::peekInstance()) pFight->getFightNotify().removeNotifyInterface(this);
    Singleton<ArenaManager>::instance()->getArenaNotify().removeNotifyInterface(this);
}

void ResultBoard::showWinOrLost(bool bWin, bool bPlayBack)
{
    // Both flags are set before anything is built: the layout builders read m_bPlayBack, and
    // makeRewardList and the movement callback read m_bWin.
    m_bWin = bWin;
    m_bPlayBack = bPlayBack;
    const CCSize size = WinEnv::worldWinSize();
    getContentLayer()->addChild(CCLayerColor::create(kShadeColor, size.width, size.height));
    m_parser.getSymbolEditor()->setAlignMode(kNodeAlignCenter);
    if (m_pMainLayer) {
        m_pMainLayer->removeFromParent();
        m_pMainLayer = nullptr;
    }

    if (bWin) {
        buildWinLayout();
        cocos2d::CCLogDetail("play win Audio");
        // Only a live win moves the map forward. Watching a replay of a won stage must leave the
        // progress alone.
        if (fightType() == FightManager::FightTypeMapStage && !bPlayBack) advanceStageProgress();
    } else {
        CCLog("play lose Audio");
        buildLossLayout();
    }
    if (m_pMainLayer) getContentLayer()->addChild(m_pMainLayer);

    // The replay layout carries its own cancel and again buttons, so no button bar is made and
    // m_pButtonBar stays null.
    if (bPlayBack) return;
    m_pButtonBar = ResultButtonBar::create();
    if (!m_pButtonBar) return;
    m_pButtonBar->setListener(this);
    getContentLayer()->addChild(m_pButtonBar);
    // The bar is hidden and also stops capturing touches, so nobody can leave while the rewards
    // are still being played. endStep undoes both.
    m_pButtonBar->setVisible(false);
    m_pButtonBar->setTouchCaptureEnabled(false);
}

// Compares the fought stage with the furthest one of the same map type, so progress never moves
// back. With a last id of 12, winning stage 15 calls setLastPosition, while winning stage 9 or 12
// again does nothing. No selected stage or another map type also changes nothing.
void ResultBoard::advanceStageProgress()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionVo* pStage = pMap->getSelectPositon();
    if (!pStage) return;
    long long llLast = 0;
    switch (pMap->getMapCurPositionType()) {
        case 0: llLast = pMap->getLastPositionId(); break;
        case 1: llLast = pMap->getLastElitePosId(); break;
        case 2: llLast = pMap->getLastHellPosId(); break;
        default: return;
    }
    if (llLast < pStage->getId()) pMap->setLastPosition();
}

void ResultBoard::buildWinLayout()
{
    if (m_bPlayBack) {
        buildPlayBackLayout();
        return;
    }
    m_pMainLayer = CCAutoUILayer::create(kWinLayout);
    m_pRootWidget = m_pMainLayer->getRootUIWidget();
    // A widget missing from a result layout is logged and leaves its member null; the board goes on.
    ::bindWidgets(m_pRootWidget, {{"noAward", m_pNoAward},
                                  {"award_Panel", m_pAwardPanel},
                                  {"box_Arma", m_pBox_Arma},
                                  {"center_win", m_pCeter},
                                  {"box_encourage", m_pBox_encourage},
                                  {"rankUp", m_pRankTip},
                                  {"upToNum", m_pRankUpNum}});
    // The rank tip stays hidden until endStep, which shows it only if checkArenaRank found a
    // better rank.
    showWidget(m_pRankTip, false);
    // Stars belong to map stages alone. They start hidden and onStarShow reveals them one at a
    // time.
    if (fightType() == FightManager::FightTypeMapStage) {
        ::bindWidgets(m_pRootWidget, {{"box_stars", m_pPanelBox}, {"star_", m_stars, 1}});
        for (Widget* pStar : m_stars) showWidget(pStar, false);
    }
    // The rank is checked before makeRewardList because that call starts the animation chain,
    // whose last step reads m_bRankUp.
    if (fightType() == FightManager::FightTypeArena) checkArenaRank();
    makeRewardList();
}

void ResultBoard::buildLossLayout()
{
    if (m_bPlayBack) {
        buildPlayBackLayout();
        return;
    }
    const int nType = fightType();
    // Only these three types get working advice buttons: onAdviceInits is handed to the layout's
    // creation and registers their handlers.
    const bool bAdvice = nType == FightManager::FightTypeMapStage || nType == FightManager::FightTypeEquipTower ||
                         nType == FightManager::FightTypeFriend;
    m_pMainLayer = bAdvice ? CCAutoUILayer::create(kLossLayout, this, initbuttoneventselector(ResultBoard::onAdviceInits))
                           : CCAutoUILayer::create(kLossLayout);
    m_pRootWidget = m_pMainLayer->getRootUIWidget();
    switch (nType) {
        case FightManager::FightTypeMapStage: {
            // A lost map stage shows no rewards. Set A hides the award panel and starts the
            // armature itself, so makeRewardList is not called on this path.
            findLostBoxSetA();
            showWidget(findHudWidget<Widget>(m_pRootWidget, "failure_text", "pLabelFailure"), false);
            m_TablePanel = findHudWidget<Widget>(m_pRootWidget, "box_tableview", "m_TablePanel");
            break;
        }
        case FightManager::FightTypeArena:
        case FightManager::FightTypeGoldMonster:
        case FightManager::FightTypeTimeDungeon:
            // The advice buttons have no handlers here: their panel goes too.
            findLostBoxSetB();
            m_TablePanel = findHudWidget<Widget>(m_pRootWidget, "box_tableview", "m_TablePanel");
            showWidget(m_TablePanel, false);
            makeRewardList();
            break;
        default: findLostBoxSetA(); break;
    }
}

// For losses without rewards. The widgets are bound first because startLoseArmature needs its
// holder. The icon list stays empty here, so elementStep passes straight on to endStep.
void ResultBoard::findLostBoxSetA()
{
    ::bindWidgets(m_pRootWidget, {{"box_award", m_pLostAwardPanel},
                                  {"box_Arma", m_pBox_Arma},
                                  {"center_failure", m_pCeter},
                                  {"box_encourage", m_pBox_encourage}});
    showWidget(m_pLostAwardPanel, false);
    startLoseArmature();
}

// For losses that still list rewards. It binds the award panel that makeRewardList fills and
// leaves starting the armature to that method, so the armature is not started twice.
void ResultBoard::findLostBoxSetB()
{
    ::bindWidgets(m_pRootWidget, {{"box_award", m_pLostAwardPanel},
                                  {"award_panel", m_pAwardPanel},
                                  {"box_Arma", m_pBox_Arma},
                                  {"box_encourage", m_pBox_encourage}});
    showWidget(m_pLostAwardPanel, true);
}

// Serves won and lost replays alike. The result only changes the caption: a map stage has one
// fixed text, while other types get the word for won or lost put into theirs.
void ResultBoard::buildPlayBackLayout()
{
    m_pMainLayer =
        CCAutoUILayer::create(kPlayBackLayout, this, initbuttoneventselector(ResultBoard::onPlayBackInits));
    m_pRootWidget = m_pMainLayer->getRootUIWidget();
    Widget* pContent = findHudWidget<Widget>(m_pRootWidget, "Label_Content", "Label_Content");
    LocalString* pTexts = Singleton<LocalString>::instance();
    std::string strCaption;
    if (fightType() == FightManager::FightTypeMapStage)
        strCaption = pTexts->getStringByKey("99_mapPlayback");
    else
        strCaption = pTexts->replaceString("99_AreanPlayback", pTexts->getStringByKey(m_bWin ? "99_win" : "99_lost"));
    CCNode* pCaption = m_parser.parseSymbolFromString(strCaption.c_str(), kCaptionWidth, nullptr, false);
    // Without the label or a parsed caption the board still stands with its buttons; only the text
    // is absent.
    if (!pCaption || !pContent) return;
    pCaption->setAnchorPoint(ccp(0.5f, 0.5f));
    pContent->addNode(pCaption);
}

// Remembers an improved rank for endStep. With a stored rank of 50 and a current rank of 42, 42 is
// stored and m_bRankUp is set; an equal or larger number leaves both as they were.
void ResultBoard::checkArenaRank()
{
    const int nRank = Singleton<RoleManager>::instance()->getAttribute(RoleKey::kArenaRank);
    PlayFightMode* pMode = Singleton<PlayFightMode>::instance();
    // A smaller number is a better rank.
    if (nRank < pMode->getRank()) {
        pMode->setRank(nRank);
        m_bRankUp = true;
    }
}

// Fills two rows with hidden icons, aligns them and only then starts the result armature, because
// elementStep later plays whatever m_pIconList holds.
void ResultBoard::makeRewardList()
{
    CCAlignNode* pColumn = CCAlignNode::create();
    pColumn->setAnchorPoint(ccp(0.5f, 0.5f));
    pColumn->setAlignMode(kNodeAlignLeft);
    CCAlignNode* pRows[2] = {CCAlignNode::create(), CCAlignNode::create()};
    for (CCAlignNode* pRow : pRows) pRow->setAlignMode(kNodeAlignTop);
    if (m_pAwardPanel) m_pAwardPanel->addNode(pColumn);
    for (CCAlignNode* pRow : pRows) pColumn->addChild(pRow);

    const std::vector<FightProtocol::RewardVO> rewards = Singleton<PlayFightMode>::instance()->getRewards();
    for (const FightProtocol::RewardVO& reward : rewards) {
        if (static_cast<int>(m_pIconList->count()) >= kMaxIcons) break;
        CCNode* pIcon = makeRewardIcon(reward);
        if (!pIcon) continue;
        // The count is read before the icon is added, so icons 0 to 3 go to row 0 and 4 to 7 to
        // row 1. The limit of eight above keeps the index below 2, and a reward without an icon
        // takes no place.
        pRows[m_pIconList->count() / kIconsPerRow]->addChild(pIcon);
        pIcon->setVisible(false);
        m_pIconList->addObject(pIcon);
    }
    for (CCAlignNode* pRow : pRows) pRow->alignItemsHorizontallyWithPadding(kIconRowPadding, true);
    pColumn->alignItemsVerticallyWithPadding(kIconColumnPadding, false);
    // m_pNoAward is bound only by the win layout; on a loss it is null and showWidget skips it.
    showWidget(m_pNoAward, m_pIconList->count() == 0);

    if (m_bWin)
        startWinArmature();
    else
        startLoseArmature();
}

// Returns null for an unknown kind, for goods without a data row or when the goods object can't be
// made. makeRewardList skips such a reward and goes on with the next.
CCNode* ResultBoard::makeRewardIcon(const FightProtocol::RewardVO& reward)
{
    const int nKind = reward.rewardType;
    if (isResourceKind(nKind)) {
        // The pointer given to create refers to a local copy that ends with this call, so the icon
        // must not hold on to it.
        FightProtocol::RewardVO copy = reward;
        return ResourcesIcon::create(&copy);
    }
    if (nKind != kGoodsTypeItem && nKind != kGoodsTypeEquip) return nullptr;
    GoodsVo* pVo = GridBackpack::getGoodsById(reward.goodsId, nKind);
    if (!pVo) {
        CCLog("ResultBoard: reward goods %d of kind %d has no row; not shown", reward.goodsId, nKind);
        return nullptr;
    }
    // The two branches yield different classes, so both are cast to the shared Goods base to give
    // the conditional one type.
    Goods* pGoods = nKind == kGoodsTypeItem ? static_cast<Goods*>(ItemMo::create(pVo->getBaseId()))
                                            : static_cast<Goods*>(EquipMo::create(pVo->getBaseId()));
    if (!pGoods) return nullptr;
    pGoods->setCount(reward.count);
    GoodsIcon* pIcon = GoodsIcon::create(pGoods);
    // Counts above 1 are drawn by the icon itself.
    if (pIcon && nKind == kGoodsTypeItem && reward.count == 1)
        pIcon->setCorlorRightLabelContent("1", ccc3(255, 255, 255));
    return pIcon;
}

// Places a named armature in the layout and starts its first movement. The holder owns it; the
// board keeps a plain pointer. A null return tells the caller to go on without the animation.
CCArmature* ResultBoard::addResultArmature(const char* pszName, bool bBehind)
{
    Widget* pHolder = m_pBox_Arma;
    // A friend fight uses the center widget instead of the animation box. The win layout and set A
    // bind it; set B does not, but friend fights never take that path.
    if (fightType() == FightManager::FightTypeFriend) {
        pHolder = m_pCeter;
        if (m_pBox_encourage) m_pBox_encourage->setEnabled(false);
    }
    // Without its place in the layout the armature would belong to nobody and be freed at the frame's end
    // while the board still held it.
    if (!pHolder) {
        CCLog("ResultBoard: the layout has no place for armature %s", pszName);
        return nullptr;
    }
    CCArmature* pArmature = CCArmature::create(pszName);
    if (!pArmature) {
        CCLog("ResultBoard: armature %s is missing", pszName);
        return nullptr;
    }
    pArmature->getAnimation()->playByIndex(0);
    // Order -1 draws the armature behind the holder's other nodes. The ray and the lose armature
    // go there, while the win armature stays in front.
    if (bBehind)
        pHolder->addNode(pArmature, -1);
    else
        pHolder->addNode(pArmature);
    return pArmature;
}

void ResultBoard::startLoseArmature()
{
    m_pResultArmature = addResultArmature(kLoseArmature, true);
    if (m_pResultArmature)
        m_pResultArmature->getAnimation()->setMovementEventCallFunc(this,
                                                                     movementEvent_selector(ResultBoard::onResultMovement));
    else
        elementStep();
}

// The next step waits for the armature's completion event. With no armature that event could never
// come, so startRay is called directly.
void ResultBoard::startWinArmature()
{
    m_pResultArmature = addResultArmature(kWinArmature, false);
    if (m_pResultArmature)
        m_pResultArmature->getAnimation()->setMovementEventCallFunc(this,
                                                                     movementEvent_selector(ResultBoard::onResultMovement));
    else
        startRay();
}

void ResultBoard::onResultMovement(CCArmature*, MovementEventType eType, const char*)
{
    // Movement events also report the start and each finished loop. Reacting to those would run
    // the rest of the chain too early or more than once.
    if (eType != COMPLETE) return;
    if (m_bWin)
        startRay();
    else
        elementStep();
}

// No event is awaited from the ray, so it keeps playing behind the stars and icons while they
// appear.
void ResultBoard::startRay()
{
    m_pRayArmature = addResultArmature(kRayArmature, true);
    if (fightType() == FightManager::FightTypeMapStage && m_bWin)
        startStars();
    else
        elementStep();
}

void ResultBoard::startStars()
{
    // The board has three stars; a count outside 0 to 3 is held to it.
    m_nShownStars = std::max(0, std::min(kStarCount, Singleton<MapManager>::instance()->getStar()));
    // The last star is what starts the icons. With no star to do so, the icon step is called here.
    if (m_nShownStars == 0) {
        elementStep();
        return;
    }
    for (int i = 0; i < m_nShownStars; ++i) {
        Widget* pStar = m_stars[i];
        if (!pStar) continue;
        // onStarShow receives only the node, so the tag carries the index: 10, 11 and 12 for the
        // three stars.
        pStar->setTag(kStarTagBase + i);
        // The stars start at 0.1, 0.26 and 0.42 seconds, each 0.16 after the one before.
        pStar->runAction(CCSequence::create(CCDelayTime::create(kStarDelay + kStarStep * i),
                                            CCCallFuncN::create(this, callfuncN_selector(ResultBoard::onStarShow)),
                                            NULL));
    }
}

void ResultBoard::onStarShow(CCNode* pStar)
{
    showWidget(m_pPanelBox, true);
    pStar->setScale(kStarStartScale);
    pStar->setVisible(true);
    const int nTag = pStar->getTag();
    // The middle star lands larger than the outer two.
    CCFiniteTimeAction* pScale = CCScaleTo::create(kStarScaleSeconds, nTag % 2 == 1 ? 1.0f : 0.5f);
    // Only the last shown star continues the chain. With two stars that is tag 11, as 11 - 10
    // equals 2 - 1, and the icons start once it has landed.
    if (nTag - kStarTagBase == m_nShownStars - 1)
        pStar->runAction(CCSequence::create(pScale, CCCallFunc::create(this, callfunc_selector(ResultBoard::elementStep)),
                                            NULL));
    else
        pStar->runAction(pScale);
}

void ResultBoard::elementStep()
{
    const int nCount = static_cast<int>(m_pIconList->count());
    // The last icon is what calls endStep, so an empty list has to call it here.
    if (nCount == 0) {
        endStep();
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        CCNode* pIcon = static_cast<CCNode*>(m_pIconList->objectAtIndex(i));
        pIcon->setTag(i);
        // Icon i starts after 0.1 + 0.25 * i seconds: the first at 0.1, the eighth at 1.85. The
        // tag set above lets onIconShow recognise the last one.
        pIcon->runAction(CCSequence::create(CCDelayTime::create(kIconDelay + kIconStep * i),
                                            CCCallFuncN::create(this, callfuncN_selector(ResultBoard::onIconShow)),
                                            NULL));
    }
}

// Fades one icon in and then bounces it from 1.8 to 1.0, 1.1 and back to 1.0. This takes 0.1 + 3 *
// 0.05 = 0.25 seconds, the same as kIconStep, so each icon settles as the next begins.
void ResultBoard::onIconShow(CCNode* pIcon)
{
    pIcon->setVisible(true);
    pIcon->setScale(kIconStartScale);
    CCArray* pSteps = CCArray::create();
    pSteps->addObject(CCFadeIn::create(kIconFadeSeconds));
    pSteps->addObject(CCScaleTo::create(kIconBounceSeconds, 1.0f));
    pSteps->addObject(CCScaleTo::create(kIconBounceSeconds, 1.1f));
    pSteps->addObject(CCScaleTo::create(kIconBounceSeconds, 1.0f));
    // The steps are gathered in an array because only the last icon gets an extra one. With eight
    // icons, the one tagged 7 calls endStep after its bounce.
    if (pIcon->getTag() == static_cast<int>(m_pIconList->count()) - 1)
        pSteps->addObject(CCCallFunc::create(this, callfunc_selector(ResultBoard::endStep)));
    pIcon->runAction(CCSequence::create(pSteps));
}

// Closes the chain: shows the new arena rank if it improved, then opens the button bar to touches.
void ResultBoard::endStep()
{
    ++m_nEndStepCount;
    if (m_bRankUp) {
        showWidget(m_pRankTip, true);
        const int nRank = Singleton<RoleManager>::instance()->getAttribute(RoleKey::kArenaRank);
        setWidgetText(m_pRankUpNum, Utils::convertToString(nRank));
    }
    if (!m_pButtonBar) return;
    m_pButtonBar->setVisible(true);
    m_pButtonBar->setTouchCaptureEnabled(true);
    Button* pReturn = m_pButtonBar->getReturnButton();
    // Posted after the bar is visible and touchable, so a listener finds the button ready. Its
    // renderer is passed along, or null if the bar has no return button.
    GameNotify::postNotification(GuideEvent::ResultButtonBar_assistGuider_ButtonComfirm,
                                 pReturn ? pReturn->getVirtualRenderer() : nullptr, nullptr);
}

// Arena fights leave in two steps: the page is requested here and backArenaMainPage does the
// actual leaving. Every other type changes the scene at once.
void ResultBoard::replaceToSence()
{
    const FightManager::FightType eType = Singleton<FightManager>::instance()->getFightType();
    if (eType == FightManager::FightTypeArena) {
        // The board leaves when the arena page has come.
        Singleton<ArenaManager>::instance()->reqArenaPage();
        return;
    }
    FightReturnRoute::toMainSceneByFightType(eType);
}

// Finishes the leave that replaceToSence began. The route is fixed to the arena and does not ask
// the manager for the fight type.
void ResultBoard::backArenaMainPage()
{
    // Closing may let go of the board's last reference.
    retain();
    close();
    FightReturnRoute::toMainSceneByFightType(FightManager::FightTypeArena);
    release();
}

void ResultBoard::reStartCallback()
{
    Sound::playClick();
    PositionElementVo* pElement = Singleton<MapManager>::instance()->getSelectPositonElement();
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    if (!pStage) {
        CCLog("ResultBoard: no stage is selected to fight again");
        return;
    }
    // The board stays open here; it is handed to the request together with the stage id.
    Singleton<PlayFightMode>::instance()->reqFightAgain(pStage->getId(), this);
}

void ResultBoard::comfirmCallback()
{
    Sound::playClick();
    // Closing may let go of the board's last reference; the leave below still needs it.
    retain();
    const int nType = fightType();
    // These types keep the board open. The arena needs it: onExit would drop the registration
    // through which the board hears that its page has come.
    if (nType != FightManager::FightTypeArena && nType != FightManager::FightTypeEquipTower &&
        nType != FightManager::FightTypeGoldMonster)
        close();
    std::vector<int> systems;
    LevelUpBoards::newSystems(systems);
    // Newly opened systems lead to the plain main scene, but only if the level has risen above the
    // one at first login and no guide is running. With a first login level of 10, level 11 passes
    // and level 10 does not.
    const bool bNewSystem = !systems.empty() &&
                            Singleton<RoleManager>::instance()->getLevel() >
                                Singleton<LoginManager>::instance()->getFirstLoginLevel() &&
                            !Singleton<GameGuider>::instance()->getGuideState();
    if (bNewSystem)
        FightReturnRoute::toMainScene({});
    else
        replaceToSence();
    release();
}

void ResultBoard::onAdviceInits(CCWidgetLayer* pLayer)
{
    // These names must match the ones compared in onAdviceButton; a button registered under
    // another name would do nothing there.
    for (const char* pszName : {"Button_devils", "Button_team", "Button_forge", "Button_synthesis"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ResultBoard::onAdviceButton));
}

void ResultBoard::onAdviceButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    using FightReturnRoute::Advice;
    // Closing the chosen window shows the world map.
    if (strName == "Button_devils")
        FightReturnRoute::toMapWithAdvice(Advice::kKing);
    else if (strName == "Button_team")
        FightReturnRoute::toMapWithAdvice(Advice::kTeam);
    else if (strName == "Button_forge")
        FightReturnRoute::toMapWithAdvice(Advice::kForge);
    else if (strName == "Button_synthesis")
        FightReturnRoute::toMapWithAdvice(Advice::kSynthesis);
}

void ResultBoard::onPlayBackInits(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"Button_Cancel", "Button_Again"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ResultBoard::onPlayBackButton));
}

void ResultBoard::onPlayBackButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "Button_Cancel") {
        Sound::playClick();
        replaceToSence();
    } else if (strName == "Button_Again") {
        Sound::playClick();
        PlayBackMode* pMode = Singleton<PlayBackMode>::instance();
        // With nothing to replay the board stays open, so the player can still cancel.
        if (pMode->isEmptyToPlay()) return;
        // Closing may let go of the board's last reference.
        retain();
        // The replay is started before the board closes, and the extra reference keeps the board
        // alive until both calls have returned.
        pMode->replay();
        close();
        release();
    }
}
