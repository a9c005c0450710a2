/*
 * Puts the player's figure on the chapter map and brings it to the next stage to challenge.
 * addHeroElement picks one of three ways: a walk along a path, a transfer effect after a boss
 * stage, or standing at the stage with the challenge marker. A transfer departs in
 * delayTimeTransfer, pages or reloads the map from overTransfer, and returns through moveOverEvent
 * to arriveIfTransferring, whose effect ends in overTransfer again. The manager's hero-move flag
 * stays set along that chain and is cleared when a walk or an arrival ends, so a finished move is
 * not replayed.
 */
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/Figure/GameUnit.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kChallengeMarkerZ = 99;
const int kHeroZ = 100;
const int kDepartureTag = 1;
const int kArrivalTag = 2;
const int kWalkSound = 120;
const float kHeroScale = 0.75f;
const float kTransferDelay = 0.15f;
const float kChangeMapWait = 0.5f;
const float kChangeMapFade = 1.0f;

// An area the manager does not know counts as world map 0.
int worldMapOfArea(int nAreaId)
{
    WorldPositionVo* pArea = Singleton<MapManager>::instance()->getWorldPositionByAreaId(nAreaId);
    return pArea ? pArea->getWorldMapId() : 0;
}

bool isBoss(PositionVo* pPosition)
{
    return pPosition && pPosition->getMstType() == WorldMap::kBossType;
}

// The stage must not be null; the callers check it first.
CCPoint stagePoint(PositionVo* pPosition)
{
    return WorldMap::mapPoint(pPosition->getX(), pPosition->getY());
}

}  // namespace

void WorldMap::loadHeroSkin()
{
    // The old skin goes first, so without a current star record the figure is left with no skin
    // loaded.
    m_pHero->unloadSkin();
    MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo();
    if (!pStar) return;
    m_pHero->loadSkin(playerSkinPath, Utils::convertToString(Utils::converToInt(pStar->getModel())));
}

void WorldMap::addHeroElement(int nWorldMapId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    const int nNextId = pMap->nextChallengePositionId();
    PositionVo* pNext = nNextId > 0 ? pMap->getPositionById(nNextId) : nullptr;
    const long long llCurrent = pMap->getCurChallengePositionId();
    PositionVo* pCurrent = llCurrent != 0 ? pMap->getPositionById(llCurrent) : pMap->getNexChallengetPosition();
    // Without a next stage the figure stands on the last passed one, when that is on this chapter.
    PositionVo* pDecides = pNext ? pNext : pCurrent;
    // A pending move overrides the chapter test, because a figure leaving for another chapter must
    // still be shown departing from this one.
    if (!pDecides || (worldMapOfArea(pDecides->getMapAreaId()) != nWorldMapId && !pMap->getHeroUnitMove())) return;
    if (!pCurrent) return;

    // A node can have only one parent, so the figure is detached before it is added again; passing
    // false keeps its actions.
    m_pHero->removeFromParentAndCleanup(false);
    loadHeroSkin();
    m_pHero->setScale(kHeroScale);
    m_pHero->setPosition(stagePoint(pCurrent));
    m_pMapLayer->addChild(m_pHero, kHeroZ);
    // -1: past the final stage; 0: the last passed stage is not in its list. Neither has a next stage.
    if (!pNext) return;

    const bool bWalkFlag = pMap->getHeroUnitMove();
    // A walk needs a pending move and a last passed stage that is no boss. After a boss the
    // transfer below runs instead, and with no pending move the figure is placed directly.
    if (bWalkFlag && llCurrent != 0 && !isBoss(pCurrent)) {
        std::vector<CCPoint> path;
        pMap->getHeroMovePath(path, static_cast<int>(llCurrent), nNextId);
        heroMovePosList(path);
        centreArea(pNext->getMapAreaId());
    } else if (bWalkFlag && llCurrent != 0) {
        if (Map* pPanel = Singleton<Map>::peekInstance()) pPanel->doDisable();
        setMoving(true);
        PositionVo* pFought = pMap->getSelectPositon();
        centreArea(pFought ? pFought->getMapAreaId() : pCurrent->getMapAreaId());
        runAction(CCSequence::create(CCDelayTime::create(kTransferDelay),
                                     CCCallFunc::create(this, callfunc_selector(WorldMap::delayTimeTransfer)), nullptr));
        // The delayed departure starts on a later tick, so this index is already set when
        // overTransfer calls moveLayer, which pages to it.
        m_nAreaIndex = areaIndexOf(nWorldMapId, pNext->getMapAreaId());
    } else {
        // With no current stage id, pCurrent was already the manager's next stage, so the figure
        // needs no second placing.
        if (llCurrent != 0) m_pHero->setPosition(stagePoint(pNext));
        centreArea(pNext->getMapAreaId());
        showChallengeMarker();
    }
}

void WorldMap::showChallengeMarker()
{
    if (!m_pChallengeMarker) return;
    if (m_pChallengeMarker->getParent() != m_pMapLayer) {
        m_pChallengeMarker->removeFromParentAndCleanup(false);
        m_pMapLayer->addChild(m_pChallengeMarker, kChallengeMarkerZ);
    }
    playFirstMovement(m_pChallengeMarker);
    // The marker copies the figure's position, so the figure must be placed before this method is
    // called.
    m_pChallengeMarker->setPosition(m_pHero->getPosition());
    m_pChallengeMarker->setVisible(true);
}

// Builds one sequence of a turn and a move for each point, closed by heroMoveOverEvent. Every leg
// takes kWalkLegDuration whatever its length, so longer legs look faster.
void WorldMap::heroMovePosList(const std::vector<CCPoint>& points)
{
    CCArray* pActions = CCArray::create();
    CCPoint previous = m_pHero->getPosition();
    for (const CCPoint& point : points) {
        // The direction is worked out now, from the end of the previous leg, but applied when its
        // leg starts. Going from x 100 to x 60 gives false, which flips the figure; an equal x
        // counts as facing right.
        pActions->addObject(CCCallFuncO::create(this, callfuncO_selector(WorldMap::setHeroFlixDirection),
                                                CCBool::create(previous.x <= point.x)));
        pActions->addObject(CCMoveTo::create(kWalkLegDuration, point));
        previous = point;
    }
    pActions->addObject(CCCallFunc::create(this, callfunc_selector(WorldMap::heroMoveOverEvent)));
    m_pHero->runAction(CCSequence::create(pActions));
    m_pHero->playMovement(1);
    Sound::play(kWalkSound);
    setMoving(true);
}

void WorldMap::setHeroFlixDirection(CCObject* pDirection)
{
    CCBool* pRight = dynamic_cast<CCBool*>(pDirection);
    CCAssert(pRight, "pCCBoolDirect");
    if (!pRight) return;
    m_pHero->setFlipX(!pRight->getValue());
}

void WorldMap::heroMoveOverEvent()
{
    setMoving(false);
    m_pHero->playMovement(0);
    // With the flag cleared, the next addHeroElement places the figure directly instead of walking
    // it again.
    Singleton<MapManager>::instance()->setHeroUnitMove(false);
    showChallengeMarker();
}

void WorldMap::delayTimeTransfer()
{
    if (!m_pTransfer) return;
    const CCSize size = m_pHero->getContentSize();
    // The effect is a child of the figure here, so its position is the centre of the figure's own
    // box, not a map point.
    m_pTransfer->setPosition(ccp(size.width / 2, size.height / 2));
    if (!m_pTransfer->getParent()) m_pHero->addChild(m_pTransfer);
    // One callback serves both halves of the transfer, and the tag tells overTransfer which half
    // has ended. It must be set before the effect plays, as overTransfer may be called directly
    // below.
    m_pTransfer->setTag(kDepartureTag);
    m_pTransfer->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(WorldMap::overTransfer));
    // Without the animation the departure is over at once, so the figure never stays stuck.
    if (!playFirstMovement(m_pTransfer)) overTransfer(m_pTransfer, COMPLETE, "");
}

// Steps the transfer on when an effect completes; other movement events are ignored. A departure
// hides the figure and brings the map to the next stage, and an arrival shows the figure and
// unlocks the view.
void WorldMap::overTransfer(CCArmature* pArmature, MovementEventType eType, const char*)
{
    if (eType != COMPLETE || !pArmature) return;
    MapManager* pMap = Singleton<MapManager>::instance();
    if (pArmature->getTag() == kDepartureTag) {
        // The effect leaves the figure here because arriveIfTransferring puts it on the map layer
        // for the second half.
        pArmature->removeFromParentAndCleanup(false);
        m_pHero->removeFromParentAndCleanup(false);
        m_pHero->setVisible(false);
        PositionVo* pNext = pMap->getNexChallengetPosition();
        if (pNext) m_pHero->setPosition(stagePoint(pNext));
        const int nFromMap = worldMapOfArea(pMap->getCurrMapArea());
        // Within one chapter paging is enough. Another chapter, or no next stage, goes through
        // changeMap.
        if (pNext && nFromMap == worldMapOfArea(pNext->getMapAreaId())) {
            moveLayer();
        } else {
            // The reload waits for a later tick, so it does not run inside the armature's own
            // movement callback.
            scheduleOnce(schedule_selector(WorldMap::changeMapTick), 0);
        }
    } else if (pArmature->getTag() == kArrivalTag) {
        m_pHero->setVisible(true);
        pArmature->removeFromParentAndCleanup(false);
        // From here arriveIfTransferring turns back at its flag test, so later paging does not
        // play the arrival again.
        pMap->setHeroUnitMove(false);
        showChallengeMarker();
        setMoving(false);
        if (Map* pPanel = Singleton<Map>::peekInstance()) pPanel->doEnable();
    }
}

// A scheduled selector must take a float, hence this wrapper.
void WorldMap::changeMapTick(float)
{
    changeMap();
}

// Reloads the view for the chapter of the next stage, starting at area index 0. Input locked here
// is released by moveOverEvent at the end of the fade.
void WorldMap::changeMap()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    setMoving(true);
    m_pTypeMenu->setTouchEnabled(false);
    m_nAreaIndex = 0;
    PositionVo* pNext = pMap->getNexChallengetPosition();
    // Without a next stage the present chapter is kept. The id must be settled before the loads
    // below, which all take it.
    m_nWorldMapId = pNext ? worldMapOfArea(pNext->getMapAreaId()) : m_nWorldMapId;
    std::vector<int> areas;
    pMap->getMapAreaByMapId(m_nWorldMapId, areas);
    m_nAreaCount = static_cast<int>(areas.size());
    loadWorldMap(m_nWorldMapId);
    loadWorldPosition(m_nWorldMapId);
    addNextPositionToList(m_nWorldMapId);
    setAreaName(pMap->getAreaIdByWorldMapIdAndIndex(m_nWorldMapId, 0));
    updatePositionTypeMenu();
    updateThemePopList(m_nWorldMapId);
    // moveOverEvent follows after 0.5 + 1.0 = 1.5 seconds, and through it a pending arrival.
    m_pMapLayer->runAction(CCSequence::create(CCDelayTime::create(kChangeMapWait), CCFadeIn::create(kChangeMapFade),
                                 CCCallFunc::create(this, callfunc_selector(WorldMap::moveOverEvent)), nullptr));
}

// Runs after every paging, so the tests let through only a pending move whose last passed stage is
// a boss.
void WorldMap::arriveIfTransferring()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    const long long llCurrent = pMap->getCurChallengePositionId();
    if (llCurrent == 0 || !pMap->getHeroUnitMove() || !isBoss(pMap->getPositionById(llCurrent))) return;
    PositionVo* pNext = pMap->getNexChallengetPosition();
    if (!pNext || !m_pTransfer) return;
    m_pHero->removeFromParentAndCleanup(false);
    m_pHero->setPosition(stagePoint(pNext));
    m_pMapLayer->addChild(m_pHero, kHeroZ);
    m_pTransfer->removeFromParentAndCleanup(false);
    // The figure is still hidden, and a hidden node does not draw its children, so the effect now
    // sits beside it on the map layer.
    m_pTransfer->setPosition(m_pHero->getPosition());
    m_pMapLayer->addChild(m_pTransfer);
    m_pTransfer->setTag(kArrivalTag);
    // moveOverEvent has just cleared the moving state; it is set again to hold off paging until
    // the arrival ends.
    setMoving(true);
    m_pTransfer->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(WorldMap::overTransfer));
    if (!playFirstMovement(m_pTransfer)) overTransfer(m_pTransfer, COMPLETE, "");
}
