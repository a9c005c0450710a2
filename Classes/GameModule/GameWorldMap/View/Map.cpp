/*
 * Runs the campaign's map panel around a world map view. Scene load registers the armatures and
 * builds the backdrop, the view, the title node and two menus; scene unload takes the view, title
 * and menus down, so the pointers to them are null in between. Methods that need the view either
 * build it through initWorldMap or return without it. A stage to show travels from pushUIMapById
 * through the stored target to onOpen, and showStageOnMap turns it into a map and area for the
 * view. While entered, the panel listens to three managers, whose events drive the evil-monster
 * tip button and its badge.
 */
#include "GameModule/GameWorldMap/View/Map.h"

#include <cmath>
#include <string>

#include "CCArmatureDataManager.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"
#include "GameModule/GameWorldMap/View/EvilMonsterAppearance.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameModule/GameWorldMap/View/WorldMapViewConstants.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/Component/IconParts.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// These paths are relative: worldArmatures puts uiPath before them, and animationPath before the
// guider's.
const char* const kArmatureFiles[] = {"Map/transfer/transfer.ExportJson", "Map/challgePosition/challgePosition.ExportJson"};
const char* const kGuiderArmature = "GuiderAnimation/GuiderAnimation.ExportJson";
const ccColor4B kBackdrop = {120, 120, 120, 255};
// Counted from the screen's top left corner with y pointing up: 78 points right and 40 down.
const CCPoint kTitleOffset(78, -40);
const char* const kAreaDigits = "Common/image_worldMapId.png";
const int kAreaDigitWidth = 25;
const int kAreaDigitHeight = 32;
const float kAreaNameX = 30.0f;
const float kKindTitleOverlap = 5.0f;
const char* const kTipButtonImage = "android/ui/Map/map/buttom.png";
const char* const kTipCaptionImage = "android/ui/Map/map/wenzi.png";
const float kTipPressScale = 1.1f;
const float kTipCaptionShift = 20.0f;
const float kTipSlideSeconds = 1.0f;
const float kTipRestSeconds = 1.0f;
const GLubyte kOpaque = 255;
const float kCaptionPulseScale = 1.1f;
const float kCaptionPulseSeconds = 1.0f;
const int kGoldMonsterEntrance = 3;

// The armature files of the map's animations, by their full paths.
std::vector<std::string> worldArmatures()
{
    // Loading and unloading both walk this list, so a file added here is registered and removed in
    // step.
    std::vector<std::string> files;
    for (const char* pszFile : kArmatureFiles) files.push_back(uiPath + pszFile);
    files.push_back(animationPath + kGuiderArmature);
    return files;
}

// An empty result means the kind has no title picture; setAreaName then stops after the area name.
std::string kindTitleImage(int nKind)
{
    switch (nKind) {
    case kPositionElite: return uiPath + "Map/map/eliteTitle.png";
    case kPositionHell: return uiPath + "Map/map/hellTitle.png";
    default: return std::string();
    }
}
}  // namespace

Map::Map() = default;

// Gives back the references taken with retain or new. After a scene unload the board and both
// menus are already null, which leaves the monster show. The view and title node are not retained
// here; their parent layer holds them.
Map::~Map()
{
    CC_SAFE_RELEASE(m_pChallengeBoard);
    CC_SAFE_RELEASE(m_pMonsterShow);
    CC_SAFE_RELEASE(m_pSpareMenu);
    CC_SAFE_RELEASE(m_pButtonMenu);
}

void Map::onSceneLoad()
{
    // The armature data goes in before the view is built, so that animations created by the view
    // can find it.
    initWorldArmature();
    const CCSize world = WinEnv::worldWinSize();
    CCLayerColor* pBackdrop = CCLayerColor::create(kBackdrop, world.width, world.height);
    pBackdrop->setAnchorPoint(CCPointZero);
    getUIRootLayer()->addChild(pBackdrop);
    // setViewsTouchEnabled, setAreaNameVisible and openChallenge also create the view on demand,
    // so one may be here already; a second would replace the pointer while the first stayed in the
    // layer.
    if (!m_pWorldMap) initWorldMap();
    m_pTitleNode = CCNode::create();
    m_pTitleNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTitleNode->setPosition(WinEnv::screenWinRect().leftTop() + kTitleOffset);
    // The flag outlives the title node, so a title hidden before this load starts hidden.
    m_pTitleNode->setVisible(m_bAreaNameVisible);
    getUIRootLayer()->addChild(m_pTitleNode);
    m_pSpareMenu = CCMenu::create();
    // The retain keeps the menu pointers valid apart from their parent; onSceneUnload or the
    // destructor gives it back.
    m_pSpareMenu->retain();
    getUIRootLayer()->addChild(m_pSpareMenu);
    m_pButtonMenu = CCMenu::create();
    m_pButtonMenu->retain();
    // Order 1 puts the tip button's menu above the siblings added with the default order 0.
    getUIRootLayer()->addChild(m_pButtonMenu, 1);
    FramePanel::onSceneLoad();
}

void Map::initWorldMap()
{
    m_pWorldMap = WorldMap::create();
    m_pWorldMap->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pWorldMap->setPosition(WinEnv::screenWinRect().center());
    getUIRootLayer()->addChild(m_pWorldMap);
}

void Map::onSceneUnload()
{
    // The pointers are cleared right after removal because the layer held the nodes and other
    // methods test for null.
    if (m_pWorldMap) m_pWorldMap->removeFromParentAndCleanup(true);
    m_pWorldMap = nullptr;
    if (m_pTitleNode) m_pTitleNode->removeFromParentAndCleanup(true);
    m_pTitleNode = nullptr;
    CC_SAFE_RELEASE_NULL(m_pChallengeBoard);
    for (CCMenu** ppMenu : {&m_pSpareMenu, &m_pButtonMenu}) {
        if (!*ppMenu) continue;
        (*ppMenu)->removeAllChildrenWithCleanup(true);
        (*ppMenu)->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(*ppMenu);
    }
    // The button and its badge were children of the button menu and went with it above, so these
    // pointers must not outlive it. Clearing the shown flag lets the next monsterTip(true) build a
    // new button.
    m_pMonsterButton = nullptr;
    m_pMonsterBadge = nullptr;
    m_bTipShown = false;
    // The monster show is stopped but kept for the next scene; the destructor releases it.
    if (m_pMonsterShow) m_pMonsterShow->stop();
    // The armature data leaves after the view that was built on it.
    realeaseWorldArmature();
    FramePanel::onSceneUnload();
}

void Map::initWorldArmature()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const std::string& strFile : worldArmatures()) pArmatures->addArmatureFileInfo(strFile.c_str());
}

void Map::realeaseWorldArmature()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const std::string& strFile : worldArmatures()) pArmatures->removeArmatureFileInfo(strFile.c_str());
}

void Map::doEnable()
{
    FramePanel::doEnable();
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    // Refreshes the backpack hint whenever the panel is enabled again, since the goods may have
    // changed in the meantime.
    pTips->changeTipValue(MainUITipManager::kTipBackpack, Singleton<BackpackManager>::instance()->checkHaveNewGoods());
    pTips->checkSystemTipState();
}

void Map::setViewsTouchEnabled(bool bEnabled)
{
    // The view is built when missing, while missing menus are skipped: they come with the scene
    // load.
    if (!m_pWorldMap) initWorldMap();
    m_pWorldMap->setEnable(bEnabled);
    for (CCMenu* pMenu : {m_pSpareMenu, m_pButtonMenu}) {
        if (pMenu) pMenu->setTouchEnabled(bEnabled);
    }
}

void Map::pushUIMapById(int nPositionId)
{
    // The target is stored before the push so that onOpen can locate the stage once the board is
    // open. The direct call below serves a view that already exists and does nothing without one.
    setTargetStonePosId(nPositionId);
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    showStageOnMap(nPositionId);
}

void Map::onOpen()
{
    UIBoard::onOpen();
    getWayDelayLocate();
}

void Map::getWayDelayLocate()
{
    // Zero means no target. onExit sets it back to zero, so a later opening without a stage does
    // not jump to the old one.
    if (m_llTargetStonePosId != 0) showStageOnMap(static_cast<int>(m_llTargetStonePosId));
}

void Map::showStageOnMap(int nPositionId)
{
    if (!m_pWorldMap) return;
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionVo* pStage = pMap->getPositionById(nPositionId);
    // The stage row names its area and the area row names its world map. If either row is missing,
    // pArea is null and the view is left alone.
    WorldPositionVo* pArea = pStage ? pMap->getWorldPositionByAreaId(pStage->getMapAreaId()) : nullptr;
    if (!pArea) {
        CCLog("Map: stage %d has no stage or area row; the map stays as it is", nPositionId);
        return;
    }
    m_pWorldMap->showMapAndArea(pArea->getWorldMapId(), pArea->getAreaId(), nPositionId);
}

void Map::onCloseButton(CCObject* pSender)
{
    // The base class closes first; the system bar belongs to the view, so both are tested before
    // it is told to hide.
    FramePanel::onCloseButton(pSender);
    if (m_pWorldMap && m_pWorldMap->getSysBar()) m_pWorldMap->getSysBar()->hideUIPanelCallBack(0);
}

void Map::changePosType(int nPositionId)
{
    if (m_pWorldMap) m_pWorldMap->changePosTypeById(nPositionId);
}

void Map::onEnter()
{
    if (m_pSpareMenu) {
        m_pSpareMenu->removeAllChildrenWithCleanup(true);
        m_pSpareMenu->alignItemsHorizontallyWithPadding(0);
        m_pSpareMenu->setVisible(false);
    }
    // These three registrations are undone in onExit. A new one here needs its counterpart there,
    // or the manager would keep calling a panel that has left.
    Singleton<MainUITipManager>::instance()->m_tipEvents.addNotifyInterface(this);
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this);
    Singleton<LoginManager>::instance()->m_levelUpEvents.addNotifyInterface(this);
    updateMainUITips();
    FramePanel::onEnter();
    GoldMstManager* pGoldMonsters = Singleton<GoldMstManager>::instance();
    // This is a copy, so the values played do not depend on what the manager holds afterwards. A
    // model id above 0 means a monster is waiting; setMonster(0) clears it so that the next entry
    // does not play it again.
    const GoldMstManager::monsterImformation monster = pGoldMonsters->getMonster();
    if (monster.nModelId > 0) {
        MapMonsterAppear(monster);
        pGoldMonsters->setMonster(0);
    }
    if (m_pCrossBtn)
        GameNotify::postNotification(GuideEvent::Map_onEnter_UIButton, m_pCrossBtn->getVirtualRenderer(),
                                     nullptr);
}

void Map::onExit()
{
    // The modules may have gone first at the end of the process.
    if (MainUITipManager* pTips = Singleton<MainUITipManager>::peekInstance()) pTips->m_tipEvents.removeNotifyInterface(this);
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance()) pGold->m_goldMstEvents.removeNotifyInterface(this);
    if (LoginManager* pLogin = Singleton<LoginManager>::peekInstance()) pLogin->m_levelUpEvents.removeNotifyInterface(this);
    // The tip button and badge are children of this menu, so their pointers and the shown flag are
    // reset with it.
    if (m_pButtonMenu) m_pButtonMenu->removeAllChildrenWithCleanup(true);
    m_pMonsterButton = nullptr;
    m_pMonsterBadge = nullptr;
    m_bTipShown = false;
    setTargetStonePosId(0);
    FramePanel::onExit();
}

// Unlike onEnter, this sends the close button's event even when the button is missing, with a null
// node.
void Map::upgredeActionOver()
{
    // The panel has no team toggle to point at.
    GameNotify::postNotification(GuideEvent::Map_onEnter_TeamToggle, nullptr, nullptr);
    GameNotify::postNotification(GuideEvent::Map_onEnter_UIButton,
                                 m_pCrossBtn ? m_pCrossBtn->getVirtualRenderer() : nullptr, nullptr);
}

void Map::setAreaName(int, int nAreaId)
{
    if (!m_pTitleNode) return;
    // The old title goes before the lookup, so an unknown area leaves the title empty rather than
    // showing the previous area's name.
    m_pTitleNode->removeAllChildren();
    WorldPositionVo* pArea = Singleton<MapManager>::instance()->getWorldPositionByAreaId(nAreaId);
    if (!pArea) {
        CCLog("Map: area %d has no %s row; no title", nAreaId, "WorldPositionConfig");
        return;
    }
    // The icon value serves twice: an icon of 5 is drawn as the digit label "5" and also picks the
    // name picture "Common/5.png".
    const std::string strIcon = Utils::convertToString(pArea->getAreaIcon());
    CCLabelAtlas* pNumber = IconParts::digitLabel(strIcon, uiPath + kAreaDigits, kAreaDigitWidth, kAreaDigitHeight, '0');
    pNumber->setAnchorPoint(ccp(0, 0.5f));
    pNumber->setPosition(CCPointZero);
    m_pTitleNode->addChild(pNumber);
    CCSprite* pName = IconParts::fileSprite(uiPath + "Common/" + strIcon + ".png");
    pName->setAnchorPoint(ccp(0, 0.5f));
    pName->setPosition(ccp(kAreaNameX, 0));
    m_pTitleNode->addChild(pName);
    const std::string strKind = kindTitleImage(Singleton<MapManager>::instance()->getMapCurPositionType());
    if (strKind.empty()) return;
    CCSprite* pKind = IconParts::fileSprite(strKind);
    pKind->setAnchorPoint(ccp(0, 0.5f));
    // With left-middle anchors, x is the left edge. A name 120 points wide gives 30 + 120 - 5 =
    // 145, so the kind picture overlaps the name's end by 5 points.
    pKind->setPosition(ccp(pName->getPositionX() + pName->getContentSize().width - kKindTitleOverlap, 0));
    m_pTitleNode->addChild(pKind);
}

void Map::setAreaNameVisible(bool bVisible)
{
    // The flag is kept even without a title node; onSceneLoad applies it to the next one.
    m_bAreaNameVisible = bVisible;
    if (m_pTitleNode) m_pTitleNode->setVisible(bVisible);
    if (!m_pWorldMap) initWorldMap();
    m_pWorldMap->hideIcon(bVisible);
}

bool Map::isAreaNameVisible() const
{
    return m_bAreaNameVisible;
}

void Map::openChallenge()
{
    if (!m_pWorldMap) initWorldMap();
    m_pWorldMap->setEnable(false);
    if (!m_pChallengeBoard) {
        // The reference from new is held by the member. The board is built on the first challenge
        // and reused until the scene unloads.
        m_pChallengeBoard = new ChallengeSiteBoard();
        m_pChallengeBoard->initSingleton();
    }
    m_pChallengeBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void Map::createMonsterButton()
{
    CCSprite* pBackground = IconParts::fileSprite(kTipButtonImage);
    m_pMonsterButton = PressScaleMenuItem::create(pBackground, kTipPressScale, this, menu_selector(Map::changToMonster));
    // The top left anchor on the screen's top right corner places the whole button just outside
    // the right edge, where monsterTip starts its slide.
    m_pMonsterButton->setAnchorPoint(ccp(0, 1));
    m_pMonsterButton->setPosition(WinEnv::screenWinRect().rightTop());
    m_pMonsterButton->setVisible(false);
    m_pMonsterButton->setOpacity(0);
    const CCSize size = m_pMonsterButton->getContentSize();
    CCSprite* pCaption = IconParts::fileSprite(kTipCaptionImage);
    pCaption->setAnchorPoint(ccp(0.5f, 0.5f));
    pCaption->setPosition(ccp(size.width * 0.5f + kTipCaptionShift, size.height * 0.5f));
    // The last argument is the tag 0, by which monsterTip finds the caption again.
    m_pMonsterButton->addChild(pCaption, 0, 0);
    // A new CCMenu sits at the middle of the window; moving it to zero makes the button's screen
    // coordinates hold inside it.
    m_pButtonMenu->setPosition(CCPointZero);
    m_pButtonMenu->addChild(m_pMonsterButton);
}

void Map::monsterTip(bool bShow)
{
    // Shown again while shown, or hidden while hidden: the slide under way already goes there.
    if (bShow == m_bTipShown || !m_pButtonMenu) return;
    // Only showing creates a button; without one there is nothing to hide.
    if (bShow && !m_pMonsterButton) createMonsterButton();
    if (!m_pMonsterButton) return;
    m_bTipShown = bShow;
    CCNode* pCaption = m_pMonsterButton->getChildByTag(0);
    // This also cancels a pending setButtonEnable from an earlier hide, so a button that turns
    // back is not removed after it has slid in.
    m_pMonsterButton->stopAllActions();
    // Slides run to their end places rather than by a distance, at the full slide's speed: a turn in the
    // middle of a slide starts wherever the button stands and still ends in place.
    const CCPoint home = WinEnv::screenWinRect().rightTop();
    const CCPoint target = bShow ? ccp(home.x - kTipSlide, home.y) : home;
    // The time follows the distance left: from outside the edge it is 253 / 253 = 1 second, and a
    // button turned back after 100 points needs 100 / 253, about 0.4 seconds.
    const float fSeconds = kTipSlideSeconds * std::fabs(target.x - m_pMonsterButton->getPositionX()) / kTipSlide;
    CCActionInterval* pSlide = CCSpawn::create(CCMoveTo::create(fSeconds, target),
                                               CCFadeTo::create(fSeconds, bShow ? kOpaque : 0), nullptr);
    if (bShow) {
        m_pMonsterButton->setEnabled(true);
        m_pMonsterButton->setVisible(true);
        m_pMonsterButton->runAction(pSlide);
        if (pCaption)
            pCaption->runAction(CCRepeatForever::create(
                CCSequence::create(CCScaleTo::create(kCaptionPulseSeconds, kCaptionPulseScale),
                                   CCScaleTo::create(kCaptionPulseSeconds, 1.0f), nullptr)));
        return;
    }
    // Sliding out ends in a one second rest and then the removal. A show during that time reuses
    // the same button with its badge.
    m_pMonsterButton->runAction(CCSequence::create(pSlide, CCDelayTime::create(kTipRestSeconds),
                                                   CCCallFunc::create(this, callfunc_selector(Map::setButtonEnable)),
                                                   nullptr));
    if (pCaption) pCaption->stopAllActions();
}

// Ends a slide out: despite its name it disables the button and removes it from the menu. The
// badge is the button's child and goes with it, and the next monsterTip(true) creates a new
// button.
void Map::setButtonEnable()
{
    if (!m_pMonsterButton) return;
    m_pMonsterButton->setEnabled(false);
    m_pMonsterButton->setVisible(false);
    m_pMonsterButton->removeFromParentAndCleanup(true);
    m_pMonsterButton = nullptr;
    m_pMonsterBadge = nullptr;
}

void Map::changToMonster(CCObject*)
{
    BoardRoutes::open(routes::MonsterList{kGoldMonsterEntrance, routes::MonsterList::kAlone});
    setMapEnterance(true);
}

void Map::backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters)
{
    // A list that arrives while there is no button is dropped.
    if (!m_pMonsterButton) return;
    // One badge for the button's life: each list shows its count on it.
    if (!m_pMonsterBadge) {
        m_pMonsterBadge = EvilMonsterBadge::create();
        const CCSize size = m_pMonsterButton->getContentSize();
        // Near the top right corner: on a button of 200 by 80 the badge stands at 195, 70.
        m_pMonsterBadge->setPosition(ccp(size.width - 5, size.height - 10));
        m_pMonsterButton->addChild(m_pMonsterBadge, 1);
    }
    m_pMonsterBadge->showLiveCount(monsters);
}

void Map::MapMonsterAppear(const GoldMstManager::monsterImformation& monster)
{
    // Built for the first monster and reused for later ones. The retain keeps it between shows,
    // across scene unloads, until the destructor.
    if (!m_pMonsterShow) {
        m_pMonsterShow = EvilMonsterAppearance::create();
        m_pMonsterShow->retain();
    }
    // The callbacks let the show switch the panel off and on. They capture this, so the show must
    // not run on after the panel is gone; onSceneUnload stops it.
    m_pMonsterShow->play(
        this, WorldMapViewConstants::kMonsterZOrder, monster.nModelId, monster.nHp, monster.nHpMax,
        [this]() { doDisable(); }, [this]() { doEnable(); });
}
