/*
 * Turns touches and the arrow buttons into paging between a chapter's areas, or into a tap on a
 * stage. Each way of paging changes m_nAreaIndex and calls moveLayer, which locks input and slides
 * the map; moveOverEvent unlocks it and refreshes the area's name and star bar. The moving and
 * touch-allowed states are kept apart, and markStages combines them for the stage icons.
 */
#include <cmath>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/MapAreaStarReward.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/Component/GameButton.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool WorldMap::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!m_bTouchAllowed || !isVisible()) return false;
    m_bTouchBegan = true;
    m_ptTouchStart = pTouch->getLocation();
    m_pPressedMonster = nullptr;
    // Where markers overlap, the first hit in list order takes the press.
    for (SiteMonster* pMarker : m_monsters) {
        if (pMarker->isHit(m_ptTouchStart)) {
            m_pPressedMonster = pMarker;
            break;
        }
    }
    return true;
}

void WorldMap::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    const CCPoint end = pTouch->getLocation();
    SiteMonster* pPressed = m_pPressedMonster;
    m_pPressedMonster = nullptr;
    // A tap must start and end on the same marker. A press that slides off it can still count as a
    // swipe below.
    if (pPressed && pPressed->isHit(end)) {
        tapStage(pPressed);
        return;
    }
    const bool bBegan = m_bTouchBegan;
    m_bTouchBegan = false;
    if (!bBegan || m_bMoving || Singleton<GameGuider>::instance()->getGuideState()) return;
    // A chapter without areas in this kind has nothing to page to.
    if (m_nAreaCount <= 0) return;
    const float fDistance = end.x - m_ptTouchStart.x;
    // A drag of exactly kSwipeDistance is still no swipe.
    if (std::fabs(fDistance) <= kSwipeDistance) return;
    if (fDistance < 0) {
        // With 3 areas, swipes to the left go from index 0 to 1, 2, 3 and then back to 1, so the
        // index can equal the count. Swipes to the right go from 3 to 2, 1 and 3 again, and from 0
        // to 2.
        m_nAreaIndex = m_nAreaIndex < m_nAreaCount ? m_nAreaIndex + 1 : 1;
    } else if (m_nAreaIndex > 1) {
        m_nAreaIndex -= 1;
    } else {
        // From the first area the previous one is always the last.
        m_nAreaIndex = m_nAreaIndex == 1 ? m_nAreaCount : m_nAreaCount - 1;
    }
    moveLayer();
}

void WorldMap::onBtnLeftCallback(CCObject*)
{
    if (m_bMoving || m_nAreaCount <= 0) return;
    Sound::playClick();
    // The remainder of a negative number is not positive in C++, so the count is added back: with
    // 3 areas, index 0 gives -1, then 2.
    m_nAreaIndex = ((m_nAreaIndex - 1) % m_nAreaCount + m_nAreaCount) % m_nAreaCount;
    moveLayer();
}

void WorldMap::onBtnRightCallback(CCObject*)
{
    if (m_bMoving || m_nAreaCount <= 0) return;
    Sound::playClick();
    m_nAreaIndex = (m_nAreaIndex + 1) % m_nAreaCount;
    moveLayer();
}

void WorldMap::setMenusTouch(bool bEnable)
{
    m_pTypeMenu->setTouchEnabled(bEnable);
    allowTouch(bEnable);
}

void WorldMap::allowTouch(bool bAllowed)
{
    m_bTouchAllowed = bAllowed;
    markStages();
}

void WorldMap::setMoving(bool bMoving)
{
    m_bMoving = bMoving;
    markStages();
}

void WorldMap::markStages()
{
    // An icon is marked as a control only while touch is allowed and nothing moves, so both
    // setters must refresh the marks.
    for (SiteMonster* pMarker : m_monsters) markAsControl(pMarker->getIcon(), m_bTouchAllowed && !m_bMoving);
}

// Set m_nAreaIndex before calling. The locks taken here last until the slide ends in
// moveOverEvent.
void WorldMap::moveLayer()
{
    setMoving(true);
    setMenusTouch(false);
    if (m_pStarBar) m_pStarBar->setEnable(false);
    MapManager* pMap = Singleton<MapManager>::instance();
    const CCPoint target =
        getOffsetPoint(pMap->getWorldPositionByAreaId(pMap->getAreaIdByWorldMapIdAndIndex(m_nWorldMapId, m_nAreaIndex)));
    m_pMapLayer->runAction(CCSequence::create(CCMoveTo::create(kPageDuration, target),
                                              CCCallFunc::create(this, callfunc_selector(WorldMap::moveOverEvent)),
                                              nullptr));
}

void WorldMap::moveOverEvent()
{
    setMoving(false);
    setMenusTouch(true);
    // Must follow the two unlocking calls, since an arrival sets the moving state again and they
    // would clear it.
    arriveIfTransferring();
    const int nAreaId = Singleton<MapManager>::instance()->getAreaIdByWorldMapIdAndIndex(m_nWorldMapId, m_nAreaIndex);
    CCLog("WorldMap: paged to area %d", nAreaId);
    setAreaName(nAreaId);
    setStarRewardMenu(nAreaId);
    if (m_pStarBar) m_pStarBar->setEnable(true);
}

void WorldMap::tapStage(SiteMonster* pMarker)
{
    for (const char* pszHook : GuideEvent::kMapPositionInfo)
        GameNotify::postNotification(pszHook, nullptr, nullptr);
    Sound::playClick();
    MapManager* pMap = Singleton<MapManager>::instance();
    // The selection is stored before the notification and the requests, which read it back from
    // the manager; if that gives null, id 0 is sent.
    pMap->setSelectPositon(pMarker->getSitePositionVo());
    GameNotify::postNotification(GuideEvent::WorldMap_ccTouchEnded_Elite, nullptr, nullptr);
    PositionVo* pSelected = pMap->getSelectPositon();
    const long long llPositionId = pSelected ? pSelected->getId() : 0;
    CCLog("WorldMap: stage %lld tapped", llPositionId);
    pMap->reqSendGetPositionInfo(llPositionId);
    pMap->reqSendViewTips(llPositionId);
    // No other touch until the position reply.
    allowTouch(false);
}

void WorldMap::setAreaName(int nAreaId)
{
    if (Map* pPanel = Singleton<Map>::peekInstance()) pPanel->setAreaName(0, nAreaId);
}

void WorldMap::setStarRewardMenu(int nAreaId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    // The current area is recorded even when the view has no star bar.
    pMap->setCurArea(nAreaId);
    auto* pElement = dynamic_cast<MapStarRewardElementVo*>(pMap->getMapStarRewardDic()->objectForKey(nAreaId));
    if (!m_pStarBar) return;
    // This only ever shows the bar; an area with no stars does not hide it here.
    if (pElement && pElement->m_nAreaStar != 0 && !m_pSysBar->isTurnningOn()) m_pStarBar->setVisible(true);
    m_pStarBar->setDetial(pElement);
}
