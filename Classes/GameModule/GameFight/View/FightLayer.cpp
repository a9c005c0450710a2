/*
 * Lays out the battlefield and keeps track of who stands where. Units are wrapped in sites, which
 * are found by cell through a fixed grid of nodes or by unit key through a map that owns a
 * reference to them. Loading and unloading a battle swap the scenery and the sky and ground
 * contents, while the grid stays. The end of a battle runs from onWin, onLost or checkFightFinish
 * through a wait for pending triggers to onFightActionsComplete. Touching a living unit shows its
 * info panel until the finger lifts.
 */
#include "GameModule/GameFight/View/FightLayer.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "CoreShared/Cocos2dEx/Nodes/CCReordeNode.h"
#include "GameCache/ArmatureCache.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/FieldLock.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameModule/GameFight/View/FightSkillLayer.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kFieldWidth = 960.0f;
const float kFieldHeight = 640.0f;
const ccColor4B kBlackColor = {0, 0, 0, 220};
const char* const kStartAction = "fight_run";

// Row heights from the top row down, and each side's column x from the front column back; every row
// further down leans 20 points towards the enemy.
const float kRowHeights[FightLayer::kGridSize] = {397.0f, 267.0f, 137.0f};
const float kLeftColumns[FightLayer::kGridSize] = {308.0f, 198.0f, 88.0f};
const float kRightColumns[FightLayer::kGridSize] = {652.0f, 762.0f, 872.0f};
const float kRowLean = 20.0f;

bool isOnGrid(int nSide, int nX, int nY)
{
    return nSide >= 0 && nSide < FightLayer::kSideCount && nX >= 0 && nX < FightLayer::kGridSize && nY >= 0 &&
           nY < FightLayer::kGridSize;
}

}  // namespace

FightLayer::FightLayer()
    : m_lockCount(0),
      m_pBackgroundLayer(nullptr),
      m_pSkyLayer(nullptr),
      m_pSiteLayer(nullptr),
      m_pGroundLayer(nullptr),
      m_pSkyContent(nullptr),
      m_pGroundContent(nullptr),
      m_siteNodes(),
      m_pBlackLayer(nullptr),
      m_pUnitInfoPanel(nullptr),
      m_orgPosition(CCPointZero),
      m_bIsBeginFight(false)
{
    init();
    setContentSize(CCSizeMake(kFieldWidth, kFieldHeight));
    setAnchorPoint(ccp(0.5f, 0.5f));

    // Paired with endFightMode at the end of the constructor; the panel and the grid nodes are
    // made in between.
    Singleton<FightManager>::instance()->beginFightMode();
    m_pUnitInfoPanel = FightSkillLayer::create();
    m_pUnitInfoPanel->retain();
    m_pUnitInfoPanel->setVisible(false);

    m_pBackgroundLayer = CCNode::create();
    m_pSkyLayer = CCNode::create();
    m_pGroundLayer = CCNode::create();
    m_pSiteLayer = CCReorderNode::create();
    m_pSkyContent = CCNode::create();
    // Both contents need a reference of their own: unloadFightLayer takes them out of their
    // layers, and loadFightLayer puts the same nodes back for the next battle. The black layer is
    // retained for the same reason, since blackLayer attaches and detaches it.
    m_pSkyContent->retain();
    m_pGroundContent = CCNode::create();
    m_pGroundContent->retain();
    m_pBlackLayer = CCLayerColor::create(kBlackColor);
    m_pBlackLayer->retain();

    addChild(m_pBackgroundLayer);
    addChild(m_pGroundLayer);
    addChild(m_pSiteLayer);
    addChild(m_pSkyLayer);
    addChild(m_pUnitInfoPanel);

    for (int nSide = 0; nSide < kSideCount; ++nSide) {
        for (int nX = 0; nX < kGridSize; ++nX) {
            for (int nY = 0; nY < kGridSize; ++nY) {
                FightSiteNode* pNode = FightSiteNode::create();
                m_siteNodes[siteIndex(nSide, nX, nY)] = pNode;
                m_pSiteLayer->addChild(pNode);
                const CCPoint point = getSitePoint(nSide, nX, nY);
                pNode->setPosition(point);
                // Remembered apart from the current position, so resetFightSite can bring back a
                // cell that was moved during the battle.
                pNode->setOrgPosition(point);
            }
        }
    }
    Singleton<FightManager>::instance()->endFightMode();
}

FightLayer::~FightLayer()
{
    // The singleton may go while the battle scene still holds the layer (at exit); the scene lets go.
    if (getParent()) removeFromParentAndCleanup(true);
    for (auto& entry : m_sitesByKey) entry.second->release();
    m_pSkyContent->release();
    m_pGroundContent->release();
    m_pBlackLayer->release();
    m_pUnitInfoPanel->release();
}

int FightLayer::siteIndex(int nSide, int nX, int nY)
{
    // Side, then column, then row: side 1, column 2, row 0 is 9 + 6 + 0 = 15. ccTouchBegan splits
    // an index by the same rule, so the two must change together.
    return nSide * kGridSize * kGridSize + nX * kGridSize + nY;
}

CCPoint FightLayer::getSitePoint(int nSide, int nX, int nY)
{
    if (!isOnGrid(nSide, nX, nY)) return CCPointZero;
    // Column 1 in row 2 leans 40 points: the left side gets 198 + 40 = 238 and the right side 762
    // - 40 = 722, mirrored about the middle of the 960 wide field. Both lie at height 137.
    const float fLean = kRowLean * nY;
    const float fX = nSide == 0 ? kLeftColumns[nX] + fLean : kRightColumns[nX] - fLean;
    return ccp(fX, kRowHeights[nY]);
}

CCNode* FightLayer::getSiteLayer() const
{
    return m_pSiteLayer;
}

void FightLayer::loadFightLayer(const std::string& strName)
{
    CCNode* pBackground =
        createSceneBackground((strName + "/bg.plist").c_str(), strName.c_str(), ".jpg");
    if (pBackground) m_pBackgroundLayer->addChild(pBackground);
    m_pBackgroundLayer->setPosition(ccp(kFieldWidth / 2, kFieldHeight / 2));

    // The content node may still hang here from an earlier load, and a node that has a parent must
    // not be added again; clearing the layer first detaches it.
    m_pSkyLayer->removeAllChildrenWithCleanup(true);
    m_pSkyLayer->addChild(m_pSkyContent);
    m_pGroundLayer->removeAllChildrenWithCleanup(true);
    m_pGroundLayer->addChild(m_pGroundContent);
}

void FightLayer::reloadFinghtLayer(const std::string& strName)
{
    // Replaces the scenery alone. What plays in the sky and on the ground stays, unlike in
    // loadFightLayer, which attaches those contents anew.
    CCNode* pBackground =
        createSceneBackground((strName + "/bg.plist").c_str(), strName.c_str(), ".jpg");
    m_pBackgroundLayer->removeAllChildrenWithCleanup(true);
    if (pBackground) m_pBackgroundLayer->addChild(pBackground);
}

void FightLayer::unloadFightLayer()
{
    // The contents are emptied themselves, because they outlive their removal from the layers and
    // would carry their children into the next battle. The armature loader is cleared last, after
    // these nodes have let go of their children.
    m_pSkyContent->removeAllChildrenWithCleanup(true);
    m_pGroundContent->removeAllChildrenWithCleanup(true);
    m_pBackgroundLayer->removeAllChildrenWithCleanup(true);
    m_pGroundLayer->removeAllChildrenWithCleanup(true);
    m_pSkyLayer->removeAllChildrenWithCleanup(true);
    Singleton<ArmatureLoader>::instance()->removeAll();
}

void FightLayer::onEnter()
{
    CCNode::onEnter();
    const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
    const CCPoint centre = ccp(winSize.width / 2, winSize.height / 2);
    // The screen centre is given in world coordinates, so it is converted to the parent's space,
    // which may be shifted or scaled.
    setPosition(getParent() ? getParent()->convertToNodeSpace(centre) : centre);
    m_orgPosition = getPosition();
    Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(this);
    // The world origin expressed in the ground layer's space, so the dark cover starts at the
    // screen corner and not at the field's. This has to follow setPosition, since the conversion
    // depends on where the field lies.
    m_pBlackLayer->setPosition(m_pGroundLayer->convertToNodeSpace(CCPointZero));
    setTouchEnabled(true);
    Singleton<FightManager>::instance()->onFightLayerOnEnter();
}

void FightLayer::onExit()
{
    CCNode::onExit();
    setTouchEnabled(false);
    // Peeking avoids creating a map manager just to unsubscribe from it when the singletons are
    // already going.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->m_mapEvents.removeNotifyInterface(this);
}

FightSite* FightLayer::generateFightSiteByHeroUnit(HeroUnit* pUnit, int nSide, int nX, int nY, bool bPlace)
{
    CCAssert(pUnit, "pUnit");
    if (!pUnit) return nullptr;
    FightSite* pSite = FightSite::create(nSide != 0 ? FightSite::SiteTypeRight : FightSite::SiteTypeLeft);
    const std::string strKey = makeUnitID(pUnit->getType(), pUnit->getId());
    // The first site of a key keeps it; the map holds one reference per entry.
    if (m_sitesByKey.insert(std::make_pair(strKey, pSite)).second) pSite->retain();
    pSite->setFightLayer(this);
    pSite->setHeroUnit(pUnit);
    pSite->setX(nX);
    pSite->setY(nY);

    // Without placing, the site can be found by its key but stands in no cell; placeFightSite can
    // do that later from the column and row stored above.
    if (bPlace) placeFightSite(pSite);
    hideBarsByFightType(pSite, nSide);
    return pSite;
}

bool FightLayer::placeFightSite(FightSite* pSite)
{
    if (!pSite) return false;
    const int nSide = pSite->getSiteType() == FightSite::SiteTypeLeft ? 0 : 1;
    FightSiteNode* pNode = getFightSiteNode(nSide, pSite->getX(), pSite->getY());
    if (!pNode) {
        HeroUnit* pUnit = pSite->getHeroUnit();
        CCLog("FightLayer: unit %s has no cell (%d, %d, %d)",
              pUnit ? makeUnitID(pUnit->getType(), pUnit->getId()).c_str() : "", nSide, pSite->getX(),
              pSite->getY());
        return false;
    }
    // A site already in its cell stays untouched. Going on would have the clearing below remove
    // the very site being placed.
    if (pSite->getParent() == pNode) return true;
    // The old cell may hold the last reference, so one is kept across the move. Removing without
    // cleanup lets the site's running actions survive the change of cell.
    pSite->retain();
    pSite->removeFromParentAndCleanup(false);
    pNode->setFightSite(pSite);
    // Whoever stood here before is removed, so the cell ends with one child. getFightSiteByIndex
    // relies on this when it takes child 0 as the site.
    pNode->removeAllChildrenWithCleanup(true);
    pNode->addChild(pSite);
    pSite->release();
    return true;
}

void FightLayer::hideBarsByFightType(FightSite* pSite, int nSide)
{
    UnitStatusBar* pBar = pSite->getUnitStatusBar();
    // Side 1 is the right side. In the gold monster battle a boss loses both bars whichever side
    // it is on, and the right side's other units lose just the second one.
    switch (Singleton<FightManager>::instance()->getFightType()) {
        case FightManager::FightTypeMapStage:
        case FightManager::FightTypeEquipTower:
            if (nSide == 1) pBar->hideMp();
            break;
        case FightManager::FightTypeGoldMonster:
            if (pSite->getHeroUnit() && pSite->getHeroUnit()->isBoss()) pBar->hideHPMP();
            if (nSide == 1) pBar->hideMp();
            break;
        default:
            break;
    }
}

FightSiteNode* FightLayer::getFightSiteNode(int nSide, int nX, int nY)
{
    return isOnGrid(nSide, nX, nY) ? m_siteNodes[siteIndex(nSide, nX, nY)] : nullptr;
}

FightSite* FightLayer::getFightSiteByIndex(int nSide, int nX, int nY)
{
    FightSiteNode* pNode = getFightSiteNode(nSide, nX, nY);
    if (!pNode || pNode->getChildrenCount() == 0) return nullptr;
    // The cast is unchecked: nothing but a FightSite may be added to a cell node.
    return static_cast<FightSite*>(pNode->getChildren()->objectAtIndex(0));
}

// For keys that must exist: a miss is logged and asserted. Where a unit may rightly be absent,
// findFightSiteByID returns null quietly.
FightSite* FightLayer::getFightSiteByID(const std::string& strUnitKey)
{
    auto found = m_sitesByKey.find(strUnitKey);
    if (found != m_sitesByKey.end()) return found->second;
    CCLog("FightLayer: no site for unit %s", strUnitKey.c_str());
    CCAssert(false, "false");
    return nullptr;
}

FightSite* FightLayer::findFightSiteByID(const std::string& strUnitKey) const
{
    auto found = m_sitesByKey.find(strUnitKey);
    return found != m_sitesByKey.end() ? found->second : nullptr;
}

void FightLayer::resetFightSite()
{
    for (FightSiteNode* pNode : m_siteNodes) {
        pNode->setFightSite(nullptr);
        pNode->removeAllChildrenWithCleanup(true);
        pNode->setPosition(pNode->getOrgPosition());
    }
    std::map<std::string, FightSite*> sites;
    // The map is emptied before the units are cleaned, so a lookup made during the cleaning finds
    // no site that is about to be released. Each entry then gives back the reference taken when it
    // was inserted.
    sites.swap(m_sitesByKey);
    for (auto& entry : sites) {
        if (HeroUnit* pUnit = entry.second->getHeroUnit()) pUnit->cleanHeroUnit();
        entry.second->release();
    }
}

void FightLayer::playFightStartAnimate()
{
    CCAutoUILayer* pHudLayer = Singleton<UIFight>::instance()->getAutoLayer();
    cocos2d::extension::ActionObject* pAction =
        pHudLayer ? pHudLayer->getActionByName(kStartAction) : nullptr;
    // The battle does not start here but in the callback, once the interface action has ended.
    Singleton<UIController>::instance()->palyUIAction(pAction, [this]() { onFightStartAnimateEnd(); });
}

void FightLayer::onFightStartAnimateEnd()
{
    // The manager starts the fight first and hears of the finished animation second.
    Singleton<FightManager>::instance()->startPlayFight();
    Singleton<FightManager>::instance()->onFightStartAnimationFinish();
}

void FightLayer::onWin()
{
    // The result is recorded before the wait, since with no trigger pending the completion runs at
    // once, inside this call.
    Singleton<FightManager>::instance()->onWin();
    waitForTriggers();
}

void FightLayer::onLost()
{
    Singleton<FightManager>::instance()->onLost();
    waitForTriggers();
}

void FightLayer::checkFightFinish()
{
    // Ends the battle by the same path as a win or a loss, but sets no result.
    waitForTriggers();
}

void FightLayer::waitForTriggers()
{
    StateTriggerMonitor* pMonitor = getTriggerMonitor();
    // Effects may still be running when the last action ends. With an empty monitor nothing would
    // be left to fire the callback, so the completion is called directly.
    if (pMonitor->empty())
        onFightActionsComplete();
    else
        pMonitor->setCallBack(
            CCCallFunc::create(this, callfunc_selector(FightLayer::onFightActionsComplete)));
}

void FightLayer::onFightActionsComplete()
{
    // After an immediate stop the field is just cleared, and the manager is not told of a
    // completed battle.
    if (Singleton<FightManager>::instance()->isImmiStop()) {
        resetFightSite();
        return;
    }
    Singleton<FightManager>::instance()->onFightActionsComplete();
    m_pUnitInfoPanel->setVisible(false);
}

void FightLayer::blackLayer(bool bShow)
{
    if (bShow) {
        // Showing twice is harmless: a cover already attached is not added again.
        if (!m_pBlackLayer->getParent()) m_pGroundLayer->addChild(m_pBlackLayer);
    } else {
        m_pBlackLayer->removeFromParentAndCleanup(true);
    }
}

void FightLayer::lockAction()
{
    ++m_lockCount;
}

void FightLayer::unlockAction()
{
    // An unlock without a lock asserts; where asserts are compiled out, the count stays at 0 and
    // does not turn negative.
    CCAssert(m_lockCount - 1 > -1, "m_lockCount > -1");
    if (m_lockCount > 0) --m_lockCount;
}

bool FightLayer::emptyLock() const
{
    CCAssert(m_lockCount > -1, "m_lockCount > -1");
    return m_lockCount == 0;
}

void FightLayer::onPositionInfoReply(const MapProtocol::SinglePositionInfoVO& info)
{
    // An absent stage record carries no star count.
    if (info.present != 1 || info.positionInfo.present != 1) return;
    Singleton<MapManager>::instance()->setStar(info.positionInfo.star);
}

bool FightLayer::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    (void)pEvent;
    FightManager* pManager = Singleton<FightManager>::instance();
    if (pManager->isFinishFight()) return false;
    // While a guide is running in the opening battle, touches on units are left unclaimed.
    if (Singleton<GameGuider>::instance()->getGuideState() &&
        pManager->getFightType() == FightManager::FightTypeOpening)
        return false;

    const CCPoint location = pTouch->getLocation();
    for (int nIndex = 0; nIndex < kSiteCount; ++nIndex) {
        // Index 15 gives side 15 / 9 = 1, column 15 / 3 % 3 = 2 and row 15 % 3 = 0, the reverse of
        // siteIndex.
        FightSite* pSite = getFightSiteByIndex(nIndex / (kGridSize * kGridSize),
                                               nIndex / kGridSize % kGridSize, nIndex % kGridSize);
        HeroUnit* pUnit = pSite ? pSite->getHeroUnit() : nullptr;
        if (!pUnit || !pUnit->isHit(location)) continue;
        // A dead unit under the finger ends the search, so a living one behind it is not picked.
        if (pUnit->isDead()) return false;
        m_pUnitInfoPanel->setVisible(true);
        m_pUnitInfoPanel->setHPProgress(pSite);
        m_pUnitInfoPanel->setInfoNode(pUnit, pSite->getSiteType());
        return true;
    }
    return false;
}

void FightLayer::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    (void)pTouch;
    (void)pEvent;
}

void FightLayer::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    (void)pTouch;
    (void)pEvent;
    // Claimed touches end here whether lifted or cancelled, so the panel cannot stay open after
    // either.
    m_pUnitInfoPanel->setVisible(false);
}

void FightLayer::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    ccTouchEnded(pTouch, pEvent);
}

namespace FieldLock {

void hold()
{
    Singleton<FightLayer>::instance()->lockAction();
}

void release()
{
    FightLayer* pField = Singleton<FightLayer>::peekInstance();
    // The count is tested first because a holder may let go after the field was made anew with no
    // holds; unlocking then would trip the assert in unlockAction.
    if (pField && !pField->emptyLock()) pField->unlockAction();
}

}  // namespace FieldLock
