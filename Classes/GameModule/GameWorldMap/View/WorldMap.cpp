/*
 * Builds the picture of one chapter and rebuilds it as the player moves between chapters, kinds
 * and stages. init makes the lasting parts once: map layer, bars, buttons, hero and effects.
 * initMap then refills the map layer, and onEnter, showMapAndArea and changePosTypeById each set
 * m_nAreaIndex before calling it, because it reads that index to choose the area in view. The
 * markers in m_monsters are children of the map layer, so a pointer taken from the list is good
 * only until the next rebuild. Replies to requests arrive through the map manager's event
 * container, where this view is registered for its whole life.
 */
#include "GameModule/GameWorldMap/View/WorldMap.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/MapAreaStarReward.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameButton.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/Component/UIPopList.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const WorldMap::kSheet = "Map/WorldMap0.plist";

namespace {

// Markers are added at the default z of 0, so the finger is drawn above them.
const int kFingerZ = 101;
const float kMarkerScale = 0.75f;

// Either of the two states counts as a running guide. onEnter and changePosTypeById then leave out
// the finger hint; showMapAndArea adds it regardless.
bool guideRunning()
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    return pGuider->getGuideState() || pGuider->getFuncState();
}

// How far the screen edge would leave the map along one axis; 0 when the centre is far enough inside.
int edgeCorrection(float fScreen, int nMid)
{
    const float fHalf = fScreen / 2;
    // The half screen fits on both sides of the centre. With a screen of 960 and a centre at 1000,
    // 480 < 1000 and 2048 - 1000 - 480 = 568, so nothing is corrected.
    if (fHalf < nMid && WorldMap::kMapSide - nMid - fHalf > 0) return 0;
    // Too near the low edge, so the result is positive: a centre at 300 gives 480 - 300 = 180, and
    // 300 + 180 = 480 is the nearest centre that keeps the screen covered.
    if (nMid - fHalf < 0) return static_cast<int>(fHalf - nMid);
    // Too near the high edge, so the result is negative: a centre at 1800 gives 2048 - 1800 - 480
    // = -232, which brings it back to 1568.
    if (WorldMap::kMapSide - nMid - fHalf < 0) return static_cast<int>(WorldMap::kMapSide - nMid - fHalf);
    return 0;
}

}  // namespace

// The view also listens to its own m_chapterEvents, which is how a choice in the chapter list or
// on a kind toggle gets back to it. The content size is set here because init places the bar and
// the page buttons by it.
WorldMap::WorldMap()
{
    Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(this, true);
    m_chapterEvents.addNotifyInterface(this, true);
    setContentSize(WinEnv::screenWinRect().size());
}

WorldMap::~WorldMap()
{
    // The map manager may have gone first at the end of the process.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->m_mapEvents.removeNotifyInterface(this);
    m_chapterEvents.removeNotifyInterface(this);
    // These members hold a reference of their own, from a retain or from new. The other child
    // nodes, such as the map layer, the menu, the page buttons and the finger, belong to the node
    // tree and must not be released here.
    CC_SAFE_RELEASE(m_pHero);
    CC_SAFE_RELEASE(m_pStarBar);
    CC_SAFE_RELEASE(m_pPetBoard);
    CC_SAFE_RELEASE(m_pChapterList);
    CC_SAFE_RELEASE(m_pChapterItems);
    CC_SAFE_RELEASE(m_pPressedToggle);
    CC_SAFE_RELEASE(m_pTransfer);
    CC_SAFE_RELEASE(m_pChallengeMarker);
}

bool WorldMap::init()
{
    if (!CCNode::init()) return false;
    // Offered touches by the scene's router as drawn: what lies over the map (its own bars and menus, a
    // board above its window) takes a touch alone, and a window behind another board takes none.
    setTouchEnabled(true);
    Singleton<SpriteFramePlistCache>::instance()->loadResouces(uiPath + kSheet);
    m_pMapLayer = CCAlignNode::create();
    addChild(m_pMapLayer);
    m_pTypeMenu = CCMenu::create();
    // A CCMenu ignores its anchor point by default; with this off, the anchor and position set in
    // initPositionTypeMenu place its lower left corner.
    m_pTypeMenu->ignoreAnchorPointForPosition(false);
    addChild(m_pTypeMenu);

    // The bar has to exist and be in place before initUIPopList and initPositionTypeMenu run,
    // since both take their positions from it.
    m_pSysBar = GameSystemBar::create();
    m_pSysBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewWorldMap, false);
    m_pSysBar->setUIPanelHide(m_pTypeMenu);
    m_pSysBar->setAnchorPoint(ccp(1, 0));
    m_pSysBar->setPosition(ccp(getContentSize().width, 0));
    addChild(m_pSysBar);

    m_chapterMaps = Singleton<MapManager>::instance()->getMapVoListByType(MapVo::kMapTypeWorld);

    const CCSize size = getContentSize();
    m_pLeftButton = ComponentFactory::createUIButton("", "btn_green_page.png", "btn_green_page.png", this,
                                                     menu_selector(WorldMap::onBtnLeftCallback), 20, ccWHITE);
    m_pRightButton = ComponentFactory::createUIButton("", "btn_green_page.png", "btn_green_page.png", this,
                                                      menu_selector(WorldMap::onBtnRightCallback), 20, ccWHITE);
    // The page buttons exist as a pair or not at all, so later code has to test them for null.
    if (m_pLeftButton && m_pRightButton) {
        const float fWidth = m_pLeftButton->getContentSize().width;
        m_pLeftButton->setAnchorPoint(ccp(0.5f, 0.5f));
        // Both buttons use the same picture; turning it about the vertical axis makes the left one
        // its mirror image.
        m_pLeftButton->setRotationY(180);
        // The two homes mirror each other about the middle of the screen. For a button 60 wide,
        // the left centre is at 5 - 10 = -5 and the right one at width + 10 - 5 = width + 5, both
        // 30 above half height. onEnter puts the buttons back here before it starts their sway.
        m_ptLeftHome = ccp(5 - fWidth / 6, size.height / 2 + fWidth / 2);
        m_pRightButton->setAnchorPoint(ccp(0.5f, 0.5f));
        m_ptRightHome = ccp(size.width + fWidth / 6 - 5, size.height / 2 + fWidth / 2);
        m_pLeftButton->setPosition(m_ptLeftHome);
        m_pRightButton->setPosition(m_ptRightHome);
        addChild(m_pLeftButton);
        addChild(m_pRightButton);
    } else {
        CCLog("WorldMap: the page buttons' frame btn_green_page.png is missing; no page buttons");
        m_pLeftButton = m_pRightButton = nullptr;
    }

    m_pPetBoard = new AcquirePetAniBoard();
    m_pPetBoard->initSingleton();
    m_pTransfer = CCArmature::create("transfer");
    // Retained because the figure and effects are not yet in any parent, and must outlive a parent
    // that drops its children. An armature that could not be created stays null, which the safe
    // macros accept.
    CC_SAFE_RETAIN(m_pTransfer);
    m_pChallengeMarker = CCArmature::create("challgePosition");
    CC_SAFE_RETAIN(m_pChallengeMarker);
    m_pHero = GameUnit::create();
    m_pHero->retain();

    initUIPopList();
    initPositionTypeMenu();
    return true;
}

// Records count y downwards from the top while the layer counts upwards, so a record point (100,
// 300) becomes (100, 1748).
CCPoint WorldMap::mapPoint(int nX, int nY)
{
    return ccp(nX, kMapSide - nY);
}

bool WorldMap::playFirstMovement(CCArmature* pArmature)
{
    // A null armature is refused quietly; only one without movements is logged.
    if (!pArmature) return false;
    if (pArmature->getAnimation()->getMovementCount() > 0) {
        pArmature->getAnimation()->playByIndex(0);
        return true;
    }
    CCLog("WorldMap: armature '%s' has no movement; its file is not loaded", pArmature->getName().c_str());
    return false;
}

int WorldMap::areaIndexOf(int nWorldMapId, int nAreaId)
{
    const int nIndex = Singleton<MapManager>::instance()->getAreaIndexByWorldMapIdAndAreaId(nWorldMapId, nAreaId);
    // A negative index means the area is not in the list. Falling back to 0 keeps m_nAreaIndex
    // usable as a list index, but the area shown is then the chapter's first, which is why some
    // callers centre the wanted area again after initMap.
    return nIndex < 0 ? 0 : nIndex;
}

// The result is a place for the layer's centre, so it relies on the 0.5 anchor set in
// loadWorldMap. An unknown area gives back the present position, and centreArea then moves
// nothing.
CCPoint WorldMap::getOffsetPoint(WorldPositionVo* pArea) const
{
    if (!pArea) return m_pMapLayer->getPosition();
    const CCSize screen = WinEnv::screenWinRect().size();
    const int nMidX = pArea->getMidX();
    const int nMidY = pArea->getMidY();
    const int nDx = edgeCorrection(screen.width, nMidX);
    const int nDy = edgeCorrection(screen.height, nMidY);
    const CCSize size = getContentSize();
    // The y terms have the opposite sign to the x terms because record y runs downwards. On a 960
    // by 640 screen an area centred at (300, 200) is corrected by 180 and 120, giving x = 1024 -
    // 180 - 300 + 480 = 1024 and y = 200 + 120 - 1024 + 320 = -384. The layer's left edge is then
    // at 0 and its top edge at 640, flush with the screen.
    return ccp(kMapSide / 2 - nDx - nMidX + size.width * 0.5f, nMidY + nDy - kMapSide / 2 + size.height * 0.5f);
}

void WorldMap::centreArea(int nAreaId)
{
    m_pMapLayer->setPosition(getOffsetPoint(Singleton<MapManager>::instance()->getWorldPositionByAreaId(nAreaId)));
}

void WorldMap::loadWorldMap(int nWorldMapId)
{
    // This drops the old quarters, markers and finger together. The finger is not retained, so its
    // pointer is cleared next; m_monsters still holds the old markers until loadWorldPosition
    // empties it, so nothing may use the list in between.
    m_pMapLayer->removeAllChildrenWithCleanup(true);
    m_pFinger = nullptr;
    m_pMapLayer->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pMapLayer->setContentSize(CCSize(kMapSide, kMapSide));
    // A starting place in the middle of the screen, which also stands if the area looked up at the
    // end is unknown.
    m_pMapLayer->setPosition(ccp(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    m_pMapLayer->setAlignMode(kNodeAlignLeft);
    const std::string strFolder = scenePath + Utils::convertToString(nWorldMapId) + "/";
    const char* rows[2][2] = {{"a", "b"}, {"c", "d"}};
    for (const auto& row : rows) {
        CCAlignNode* pRow = CCAlignNode::create();
        pRow->setAlignMode(kNodeAlignTop);
        for (const char* pszQuarter : row) {
            const std::string strFile = strFolder + pszQuarter + ".png";
            CCSprite* pQuarter = CCSprite::create(strFile.c_str());
            if (!pQuarter) {
                CCLog("WorldMap: quarter picture '%s' is missing", strFile.c_str());
                // A missing quarter is left out and the rest of the map is still built.
                continue;
            }
            pRow->addChild(pQuarter);
        }
        pRow->alignItemsHorizontallyWithPadding(0, true);
        m_pMapLayer->addChild(pRow);
    }
    m_pMapLayer->alignItemsVerticallyWithPadding(0, false);
    // Uses m_nAreaIndex as the caller left it, so it has to be set before the load.
    centreArea(Singleton<MapManager>::instance()->getAreaIdByWorldMapIdAndIndex(nWorldMapId, m_nAreaIndex));
}

// The layer owns the marker; the pointer handed back is for the caller's list or for adding to the
// marker. The position must not be null.
SiteMonster* WorldMap::addMarker(PositionVo* pPosition)
{
    SiteMonster* pMarker = SiteMonster::create(pPosition);
    pMarker->setScale(kMarkerScale);
    pMarker->setPosition(mapPoint(pPosition->getX(), pPosition->getY()));
    m_pMapLayer->addChild(pMarker);
    return pMarker;
}

// Puts a marker on each stage with a monster type, but lists only the passed ones in m_monsters.
// Expects loadWorldMap to have emptied the layer just before, or old markers would stay under the
// new ones.
void WorldMap::loadWorldPosition(int nWorldMapId)
{
    m_monsters.clear();
    m_pPressedMonster = nullptr;
    MapManager* pMap = Singleton<MapManager>::instance();
    std::vector<int> areas;
    pMap->getMapAreaByMapId(nWorldMapId, areas);
    for (int nAreaId : areas) {
        WorldPositionVo* pArea = pMap->getWorldPositionByAreaId(nAreaId);
        if (!pArea) continue;
        for (PositionVo* pPosition : pArea->getPositionVos()) {
            // A stage with monster type 0 gets no marker at all.
            if (!pPosition || pPosition->getMstType() == 0) continue;
            SiteMonster* pMarker = addMarker(pPosition);
            if (pMap->checkPositionPass(pPosition->getId())) {
                pMarker->setSitePass(true);
                m_monsters.push_back(pMarker);
            } else if (pMap->checkPosIdShowBossModel(pPosition->getId())) {
                MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, pPosition->getMonster());
                if (!pMonster) continue;
                GameUnit* pFigure = GameUnit::create();
                pFigure->loadSkin(monsterSkinPath, pMonster->getModel());
                // The model size is in thousandths, and the figure also takes on the marker's
                // scale: a size of 800 gives 0.8 here and 0.8 * 0.75 = 0.6 on the map.
                pFigure->setScale(pMonster->getModelSize() / 1000.0f);
                pFigure->setPosition(ccp(pMarker->getContentSize().width * 0.5f, pMarker->getContentSize().height * 0.5f));
                pMarker->addChild(pFigure);
            }
        }
    }
}

// Gives the next stage a marker of its own, since loadWorldPosition lists passed stages only. It
// must run after that method, which clears the list, so that the next stage comes last.
void WorldMap::addNextPositionToList(int nWorldMapId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    const int nNextId = pMap->nextChallengePositionId();
    // -1: past the final stage; 0: the last passed stage is not in its list, so there is no next one.
    if (nNextId == -1 || nNextId == 0) return;
    PositionVo* pNext = pMap->getPositionById(nNextId);
    if (!pNext) return;
    WorldPositionVo* pArea = pMap->getWorldPositionByAreaId(pNext->getMapAreaId());
    // The next stage may lie in another chapter, in which case this chapter's list ends with its
    // passed stages.
    if (!pArea || pArea->getWorldMapId() != nWorldMapId) return;
    m_monsters.push_back(addMarker(pNext));
}

// Rebuilds everything that depends on the chapter. The order matters: loadWorldMap clears the
// layer, loadWorldPosition fills the marker list, addNextPositionToList appends to it, and
// markStages comes once the list is complete.
void WorldMap::initMap(int nWorldMapId)
{
    m_nWorldMapId = nWorldMapId;
    std::vector<int> areas;
    Singleton<MapManager>::instance()->getMapAreaByMapId(nWorldMapId, areas);
    m_nAreaCount = static_cast<int>(areas.size());
    loadWorldMap(nWorldMapId);
    loadWorldPosition(nWorldMapId);
    addNextPositionToList(nWorldMapId);
    markStages();
    addHeroElement(nWorldMapId);
    const int nAreaId = Singleton<MapManager>::instance()->getAreaIdByWorldMapIdAndIndex(nWorldMapId, m_nAreaIndex);
    setStarRewardMenu(nAreaId);
    setAreaName(nAreaId);
    updatePositionTypeMenu();
    updateThemePopList(nWorldMapId);
    CCLog("WorldMap: chapter %d shows area %d (%d of %d), %d stages to tap", nWorldMapId, nAreaId, m_nAreaIndex + 1,
          m_nAreaCount, static_cast<int>(m_monsters.size()));
}

// Keeps a single finger on the map: an earlier one is removed before the new one is made. A null
// position leaves the present finger alone.
void WorldMap::addFingerHint(PositionVo* pPosition)
{
    if (!pPosition) return;
    if (m_pFinger) m_pFinger->removeFromParentAndCleanup(true);
    m_pFinger = CCArmature::create("GuiderAnimation");
    if (!m_pFinger) return;
    m_pFinger->setAnchorPoint(ccp(0.5f, 0.5f));
    // The first movement serves as a test that the armature's file is loaded; only then is the
    // wave asked for by name. Without it the finger is still placed, but stands still.
    if (playFirstMovement(m_pFinger)) m_pFinger->getAnimation()->play("FingerWave");
    m_pFinger->setPosition(mapPoint(pPosition->getX(), pPosition->getY()));
    m_pMapLayer->addChild(m_pFinger, kFingerZ);
    CCLog("WorldMap: the finger points at stage %d", pPosition->getId());
}

void WorldMap::showMapAndArea(int nWorldMapId, int nAreaId, int nPositionId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionVo* pPosition = pMap->getPositionById(nPositionId);
    // The kind has to be switched before the next line, because the chapter's area list, and so
    // the index found in it, depends on the current kind. With an unknown stage the kind stays as
    // it is and no finger is added.
    if (pPosition) pMap->setMapCurPositionType(pPosition->getGamePosType());
    m_nAreaIndex = areaIndexOf(nWorldMapId, nAreaId);
    initMap(nWorldMapId);
    // initMap has centred the area at m_nAreaIndex, which is 0 if the wanted area was not in the
    // list; this brings the requested area itself into view.
    centreArea(nAreaId);
    addFingerHint(pPosition);
}

void WorldMap::changePosTypeById(long long llPositionId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    // The given stage counts only on the way back from a fight. Otherwise, or if it is unknown,
    // the next stage to challenge decides which map is shown.
    PositionVo* pPosition = pMap->getIsFromFight() ? pMap->getPositionById(llPositionId) : nullptr;
    if (!pPosition) pPosition = pMap->getNexChallengetPosition();
    if (!pPosition) {
        CCLog("WorldMap: no stage %lld nor a next stage to show", llPositionId);
        return;
    }
    WorldPositionVo* pArea = pMap->getWorldPositionByAreaId(pPosition->getMapAreaId());
    if (!pArea) return;
    m_nAreaIndex = areaIndexOf(pArea->getWorldMapId(), pArea->getAreaId());
    initMap(pArea->getWorldMapId());
    // The finger points at the next stage to challenge, even when the map was chosen by the stage
    // just fought.
    if (!guideRunning()) addFingerHint(pMap->getNexChallengetPosition());
    // The last entry is the next stage if it lies in this chapter, otherwise the last passed one;
    // back() must not be called on an empty list.
    if (!m_monsters.empty())
        GameNotify::postNotification(GuideEvent::WorldMap_onTypeMenuChange_Elite, m_monsters.back(), nullptr);
}

// Jumps to the stage a target was set for on the map panel, where 0 means no target. The target is
// left set; onGetPositionInfo clears it once a reply for a different stage arrives.
void WorldMap::showTargetStonePosId()
{
    Map* pPanel = Singleton<Map>::peekInstance();
    if (!pPanel || pPanel->getTargetStonePosId() == 0) return;
    const long long llTarget = pPanel->getTargetStonePosId();
    PositionVo* pPosition = findGameRecord<PositionVo>(PositionConfig, static_cast<int>(llTarget));
    if (!pPosition) return;
    WorldPositionVo* pArea = Singleton<MapManager>::instance()->getWorldPositionByAreaId(pPosition->getMapAreaId());
    if (!pArea) return;
    showMapAndArea(pArea->getWorldMapId(), pArea->getAreaId(), pPosition->getId());
}

// Tells the guide about the markers its event names refer to. A name ending in [2] needs at least
// three entries in m_monsters; one without a bracket, or with an index past the end, is skipped.
void WorldMap::postMonsterEvents(const char* const* ppszNames, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        // The index sits between the brackets of "...MonsterList[n]".
        const std::string strName = ppszNames[i];
        const size_t nOpen = strName.rfind('[');
        const int nIndex = nOpen == std::string::npos ? -1 : Utils::converToInt(strName.substr(nOpen + 1));
        if (nIndex >= 0 && static_cast<int>(m_monsters.size()) > nIndex)
            GameNotify::postNotification(ppszNames[i], m_monsters[nIndex], nullptr);
    }
}

void WorldMap::onEnter()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    // When the hero is about to move, the map opens on the area recorded in the manager and no
    // finger is added. The from-fight flag is not cleared on this path, only later in onExit.
    if (pMap->getHeroUnitMove()) {
        const int nAreaId = pMap->getCurrMapArea();
        WorldPositionVo* pArea = pMap->getWorldPositionByAreaId(nAreaId);
        if (pArea) {
            m_nAreaIndex = areaIndexOf(pArea->getWorldMapId(), nAreaId);
            initMap(pArea->getWorldMapId());
        }
    } else {
        PositionElementVo* pSelected = pMap->getSelectPositonElement();
        // The selected stage is used only after a fight; in other cases the next stage to
        // challenge is shown.
        PositionVo* pPosition = pSelected && pMap->getIsFromFight() ? pSelected->getSelectPositon() : nullptr;
        if (!pPosition) pPosition = pMap->getNexChallengetPosition();
        WorldPositionVo* pArea = pPosition ? pMap->getWorldPositionByAreaId(pPosition->getMapAreaId()) : nullptr;
        if (pArea) {
            m_nAreaIndex = areaIndexOf(pArea->getWorldMapId(), pArea->getAreaId());
            initMap(pArea->getWorldMapId());
            centreArea(pArea->getAreaId());
            if (!pMap->getIsFromFight() && !guideRunning()) addFingerHint(pPosition);
        }
        // Cleared only after the tests above have read it, so the next entry does not count as a
        // return from a fight.
        pMap->setIsFromFight(false);
    }
    if (m_pLeftButton && m_pRightButton) {
        // An earlier sway may have been stopped part way, so the buttons go back to their homes
        // first; otherwise the new sway would start from a shifted place.
        m_pLeftButton->stopAllActions();
        m_pRightButton->stopAllActions();
        m_pLeftButton->setPosition(m_ptLeftHome);
        m_pRightButton->setPosition(m_ptRightHome);
        m_pLeftButton->runAction(ActionFactory::createLeftRightMove(false));
        m_pRightButton->runAction(ActionFactory::createLeftRightMove(true));
    }
    // Actions started above wait until the node is running, and this call sets them going. The
    // guide's events follow it, when the view is on stage and its markers exist.
    CCNode::onEnter();

    static const char* const kEnter[] = {GuideEvent::WorldMap_onEnter_MonsterList0,
                                         GuideEvent::WorldMap_onEnter_MonsterList2,
                                         GuideEvent::WorldMap_onEnter_MonsterList4};
    postMonsterEvents(kEnter, 3);
    if (Singleton<GameGuider>::instance()->getReStartState()) {
        static const char* const kRestart[] = {
            GuideEvent::WorldMap_setEnable_MonsterList1, GuideEvent::WorldMap_setEnable_MonsterList3,
            GuideEvent::WorldMap_setEnable_MonsterList5, GuideEvent::WorldMap_setEnable_MonsterList6,
            GuideEvent::WorldMap_setEnable_MonsterList7};
        postMonsterEvents(kRestart, 5);
    }
    static const char* const kLast[] = {GuideEvent::WorldMap_onEnter_MonsterList7};
    postMonsterEvents(kLast, 1);
    // Comes last because it may rebuild the map for another chapter, which replaces the markers
    // the events above were posted with.
    showTargetStonePosId();
}

void WorldMap::onExit()
{
    if (m_pChallengeMarker) m_pChallengeMarker->setVisible(false);
    CCNode::onExit();
    // Also covers the hero-move path of onEnter, which leaves the flag set. The manager is only
    // peeked at, so leaving the view does not create it anew.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->setIsFromFight(false);
    if (m_pLeftButton) m_pLeftButton->stopAllActions();
    if (m_pRightButton) m_pRightButton->stopAllActions();
}

void WorldMap::setEnable(bool bEnable)
{
    allowTouch(bEnable);
    if (m_pLeftButton) m_pLeftButton->setTouchEnabled(bEnable);
    if (m_pRightButton) m_pRightButton->setTouchEnabled(bEnable);
    m_pTypeMenu->setTouchEnabled(bEnable);
    // Disabling ends here; the skin refresh and the guide's events belong to enabling only.
    if (!bEnable) return;
    Map* pPanel = Singleton<Map>::peekInstance();
    // The flag is cleared only when the skin is really reloaded, so while the hero is off the map
    // the refresh waits for a later call.
    if (m_pHero && m_pHero->getParent() && pPanel && pPanel->getIsOpenMstKing()) {
        loadHeroSkin();
        pPanel->setIsOpenMstKing(false);
    }
    static const char* const kFirst[] = {GuideEvent::WorldMap_setEnable_MonsterList1,
                                         GuideEvent::WorldMap_setEnable_MonsterList3};
    postMonsterEvents(kFirst, 2);
    m_pSysBar->assistGuider();
    static const char* const kThen[] = {GuideEvent::WorldMap_setEnable_MonsterList5,
                                        GuideEvent::WorldMap_setEnable_MonsterList6,
                                        GuideEvent::WorldMap_setEnable_MonsterList7};
    postMonsterEvents(kThen, 3);
    m_pSysBar->assistGuider();
}

// The argument is the visible state: true shows the controls. The system bar and the chapter list
// are not touched.
void WorldMap::hideIcon(bool bVisible)
{
    m_pTypeMenu->setVisible(bVisible);
    if (m_pLeftButton) m_pLeftButton->setVisible(bVisible);
    if (m_pRightButton) m_pRightButton->setVisible(bVisible);
}

void WorldMap::onGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply)
{
    Map* pPanel = Singleton<Map>::peekInstance();
    // A reply for another stage means the player has moved on from the target, so it is dropped; a
    // reply for the target itself keeps it.
    if (pPanel && pPanel->getTargetStonePosId() != reply.positionInfo.positionId) pPanel->setTargetStonePosId(0);
    // Touch comes back whatever the reply holds, before the challenge opens; a failed reply would
    // otherwise leave the map unresponsive.
    allowTouch(true);
    if (reply.present && reply.result == 0 && pPanel) pPanel->openChallenge();
}

void WorldMap::onPositionInfoRefused(int)
{
    allowTouch(true);
}

void WorldMap::onChallenge(int nResult)
{
    Singleton<PlayFightMode>::instance()->onChallenge(nResult);
}

void WorldMap::onReceiveAreaStarReward(int nResult)
{
    if (nResult != 0) return;
    MapManager* pMap = Singleton<MapManager>::instance();
    // A pet takes precedence: its board is shown in place of the general reward board.
    if (pMap->getIsHasPet()) {
        if (!m_pPetBoard) {
            m_pPetBoard = new AcquirePetAniBoard();
            m_pPetBoard->initSingleton();
        }
        m_pPetBoard->setAcquireNewPetId(pMap->getRewardPetId());
        m_pPetBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        // Cleared so that the next reward is not announced as a pet again.
        pMap->setIsHasPet(false);
        return;
    }
    GainRewarAct* pReward = GainRewarAct::create();
    pReward->init();
    // The board gets its own copy of the list, so later changes in the manager do not reach it.
    pReward->setRewardInfo(std::vector<CRewardVo>(pMap->getRewardVo()));
    pReward->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
