/*
 * Draws the tower as a path of floor markers over a stacked background, with a turning light
 * behind the floor to fight. updateMapComp reads the player's floor from the tower manager and has
 * each marker choose its look and its friend's head. A touch is kept as the marker it began on,
 * and that marker acts only if the finger lifts over it again. Tests for a hit can themselves send
 * a request, when they land on a friend's head. The map's content size comes from the background
 * and sets how far the main view can scroll.
 */
#include "GameModule/GameEquipTower/View/EquipTowerMapComp.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/EquipTowerModel.h"
#include "GameModule/GameEquipTower/FriendTowerData.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Component/Head.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kSheet = "EquipTower/EquipTower0.plist";
const CCPoint kBasePoint(394, 75);
// Each floor's place on the path, from the base point.
const CCPoint kFloorOffsets[EquipTowerMapComp::kFloors] = {
    {0, 0},      {100, 125},  {200, 250},  {100, 375},  {0, 500},    {-100, 625}, {-200, 750}, {-100, 875},
    {0, 1000},   {100, 1125}, {200, 1250}, {100, 1375}, {0, 1500},   {-100, 1625}, {0, 1750}};
const CCSize kMarkerSize(107, 89);
const float kLightTurnSeconds = 0.6f;
const float kHeadScale = 0.6f;

CCSprite* centredSprite(const char* pszFrame, CCNode* pParent)
{
    CCSprite* pSprite = CCSprite::createWithSpriteFrameName(pszFrame);
    if (!pSprite) {
        CCLog("EquipTowerMapComp: sprite frame %s is not loaded", pszFrame);
        // An empty sprite stands in for a missing frame, so callers can use the result without a
        // null check.
        pSprite = CCSprite::create();
    }
    pSprite->setAnchorPoint(ccp(0.5f, 0.5f));
    // The parent's content size must be set before this call, or the sprite lands on its corner.
    pSprite->setPosition(ccp(pParent->getContentSize().width / 2, pParent->getContentSize().height / 2));
    pParent->addChild(pSprite);
    return pSprite;
}
}  // namespace

bool FriendHeadTower::init()
{
    if (!CCNode::init()) return false;
    m_pBackground = CCSprite::createWithSpriteFrameName("friend_head_bg.png");
    if (!m_pBackground) m_pBackground = CCSprite::create();
    const CCSize size = m_pBackground->getContentSize();
    setContentSize(size);
    m_pBackground->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBackground->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(m_pBackground);
    m_pHead = HeadExt::create();
    m_pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    // The head sits above the middle of its background, at six tenths of the height, and as its
    // child moves with it.
    m_pHead->setPosition(ccp(size.width * 0.5f, size.height * 0.6f));
    m_pHead->setScale(kHeadScale);
    m_pBackground->addChild(m_pHead);
    // Hidden until setFriendId finds a friend with a head to show.
    setVisible(false);
    return true;
}

// Shows the head only when both the friend's record and the king's star row are found; each
// failure hides it, so a reused marker does not keep the previous friend's head. Id 0 means no
// friend and skips the lookup.
void FriendHeadTower::setFriendId(long long llFriendId)
{
    m_llFriendId = llFriendId;
    FriendTowerData* pFriend = llFriendId == 0 ? nullptr : Singleton<EquipTowerManager>::instance()->getFriendDataByTargetId(llFriendId);
    if (!pFriend) {
        setVisible(false);
        return;
    }
    MstKingStarVo* pStar =
        MstKingLookup::getMstStarVoByIdAndStar(pFriend->getHeroId(), pFriend->getStarCount());
    if (!pStar) {
        CCLog("FriendHeadTower: friend %lld shows king %d at %d stars, which MstKingStarConfig lacks; no head", llFriendId,
              pFriend->getHeroId(), pFriend->getStarCount());
        setVisible(false);
        return;
    }
    m_pHead->setQuality(QualityUpgradeClientTable::getQuality(pFriend->getQualityId()));
    m_pHead->setHeadId(Utils::converToInt(pStar->getHeadIcon()));
    m_pHead->setHeadName("");
    m_pHead->setHeadStar(pFriend->getStarCount());
    setVisible(true);
}

bool EquipTowerPositionComp::init()
{
    if (!CCNode::init()) return false;
    // The size comes first because centredSprite centres on it, and because hits on the marker are
    // tested against this node.
    setContentSize(kMarkerSize);
    const CCPoint centre(kMarkerSize.width / 2, kMarkerSize.height / 2);
    m_pIcon = ImageView::create();
    m_strIconFrame = "EquipTower/icon_troop_narmal.png";
    m_pIcon->loadTexture(m_strIconFrame.c_str(), UI_TEX_TYPE_PLIST);
    m_pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pIcon->setPosition(centre);
    addChild(m_pIcon);
    m_pNumberLabel = CCLabelAtlas::create("", (uiPath + "Common/image_worldMapId.png").c_str(), 25, 32, '0');
    m_pNumberLabel->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pNumberLabel->setPosition(centre);
    addChild(m_pNumberLabel);
    m_pLock = centredSprite("icon_gold_lock.png", this);
    m_pSword = centredSprite("EquipTower/icon_troop_sword.png", this);
    m_pFriendHead = FriendHeadTower::create();
    m_pFriendHead->setAnchorPoint(ccp(0.5f, 0));
    // 53.5 is half the marker's width of 107, and 85 is just below its top at 89. With the anchor
    // at the bottom centre, the head stands on the marker.
    m_pFriendHead->setPosition(ccp(53.5f, 85));
    addChild(m_pFriendHead, 1);
    return true;
}

// Sets the marker's look from its floor and the player's. With floor 4 won, floors 1 to 4 show
// their number, floor 5 the sword and floors from 6 on the lock, so exactly one of the three is
// visible.
void EquipTowerPositionComp::updatePositionState()
{
    const int nFloor = m_nTowerIndex;
    const int nLayer = Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer();
    m_pNumberLabel->setString(Utils::convertToString(nFloor).c_str());
    const bool bCurrent = nFloor == nLayer + 1;
    // The map hits the floors by their boxes: a tap on the floor to fight asks for its formation; on
    // another it only bounces the marker.
    markAsControl(this, bCurrent);
    m_pSword->setVisible(bCurrent);
    // The pulse repeats forever, so the old one is stopped first; otherwise each refresh would add
    // another, and a floor already won would keep its own.
    m_pSword->stopAllActions();
    if (bCurrent) {
        m_pSword->runAction(CCRepeatForever::create(CCSequence::create(
            CCScaleTo::create(0.2f, 0.8f), CCScaleTo::create(0.2f, 1.1f), CCScaleTo::create(0.2f, 1.0f),
            CCDelayTime::create(0.4f), nullptr)));
    }
    m_pLock->setVisible(nFloor > nLayer + 1);
    m_pNumberLabel->setVisible(nFloor <= nLayer);
    // A marker has room for one head, so only the first friend on this floor is shown; the call
    // hides the head if there is none.
    m_pFriendHead->setFriendId(Singleton<EquipTowerManager>::instance()->getFirstFriendWithLayer(nFloor));
    EquipTowerPositionBaseVo* pFloor = Singleton<EquipTowerManager>::instance()->getTowerPositionBaseVo(nFloor);
    // Type 1 gets the ordinary icon; any other type, and a floor without a row, gets the big one.
    m_strIconFrame = pFloor && pFloor->getTroopType() == 1 ? "EquipTower/icon_troop_narmal.png"
                                                          : "EquipTower/icon_troop_big.png";
    m_pIcon->loadTexture(m_strIconFrame.c_str(), UI_TEX_TYPE_PLIST);
}

// Tells whether the point hits the marker itself. A hit on a visible friend's head asks for that
// friend's details instead and returns false, so the floor's own handler does not run. Since it
// may send a request, it is not a plain query to call freely.
bool EquipTowerPositionComp::isHitOnComp(const CCPoint& worldPoint)
{
    const long long llFriend = Singleton<EquipTowerManager>::instance()->getFirstFriendWithLayer(m_nTowerIndex);
    if (llFriend > 0 && m_pFriendHead->isVisible() && Utils::isHitCCNodeTarget(m_pFriendHead, worldPoint)) {
        Singleton<EquipTowerManager>::instance()->reqViewFriendDetail(llFriend);
        return false;
    }
    return Utils::isHitCCNodeTarget(this, worldPoint);
}

void EquipTowerPositionComp::hitOnCompHandler()
{
    // Only the floor right after the last one won asks for its enemies; the bounce below plays on
    // every marker.
    if (m_nTowerIndex == Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer() + 1) Singleton<EquipTowerManager>::instance()->reqEquipTowerPositionInfo(m_nTowerIndex);
    // A quick second tap replaces the running bounce. The steps set absolute scales and end at
    // 1.0, so the marker returns to full size wherever it was cut off.
    stopAllActions();
    runAction(CCSequence::create(CCScaleTo::create(0.2f, 1.2f), CCScaleTo::create(0.15f, 0.9f),
                                 CCScaleTo::create(0.15f, 1.0f), nullptr));
}

CCPoint EquipTowerMapComp::floorPosition(int nFloor)
{
    if (nFloor < 1 || nFloor > kFloors) return kBasePoint;
    // Floors count from 1 and the table from 0: floor 3 uses entry 2, giving (394 + 200, 75 + 250)
    // = (594, 325). A floor outside the table gets the base point, where floor 1 also stands.
    return kBasePoint + kFloorOffsets[nFloor - 1];
}

bool EquipTowerMapComp::init()
{
    if (!CCNode::init()) return false;
    // The sheet is loaded before the sprites below, which are looked up by frame name among the
    // frames already loaded.
    Singleton<SpriteFramePlistCache>::instance()->loadResouces(uiPath + kSheet);
    CCAlignNode* pBackground = CCAlignNode::create();
    pBackground->setAlignMode(kNodeAlignLeft);
    pBackground->setAnchorPoint(ccp(0.5f, 0));
    for (int i = 0; i < 3; ++i) {
        CCSprite* pPart = CCSprite::createWithSpriteFrameName("EquipTower/bg_troop_list.png");
        if (!pPart) {
            CCLog("EquipTowerMapComp: sprite frame EquipTower/bg_troop_list.png is not loaded");
            continue;
        }
        pPart->setAnchorPoint(ccp(0.5f, 0.5f));
        pBackground->addChild(pPart);
    }
    pBackground->alignItemsVerticallyWithPadding(-2, true);
    // Taken after the parts are lined up, when the background's size is known; the main view's
    // scroll limit depends on this height.
    setContentSize(pBackground->getContentSize());
    pBackground->setPosition(ccp(getContentSize().width * 0.5f, 0));
    addChild(pBackground, 0);
    m_pBackground = pBackground;

    m_pLight = CCSprite::createWithSpriteFrameName("light.png");
    if (!m_pLight) m_pLight = CCSprite::create();
    m_pLight->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pLight->setScale(0.6f);
    // Layer 1 puts the light over the background and under the markers, which are on layer 2.
    addChild(m_pLight, 1);

    m_positions.clear();
    for (int nFloor = 1; nFloor <= kFloors; ++nFloor) {
        EquipTowerPositionComp* pMarker = EquipTowerPositionComp::create();
        pMarker->setTowerIndex(nFloor);
        pMarker->setAnchorPoint(ccp(0.5f, 0.5f));
        pMarker->setPosition(floorPosition(nFloor));
        addChild(pMarker, 2);
        // Markers are stored in floor order, so index i holds floor i + 1; updateMapComp relies on
        // this.
        m_positions.push_back(pMarker);
    }
    return true;
}

void EquipTowerMapComp::updateMapComp()
{
    const int nLayer = Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer();
    // A floor outside the path (a table of more floors, a broken count) has no marker to light.
    const bool bLit = !EquipTowerManager::checkMaxLayerIndex(nLayer) && nLayer >= 0 && nLayer < kFloors;
    m_pLight->setVisible(bLit);
    m_pLight->stopAllActions();
    if (bLit) {
        // The count of floors won is also the index of the next floor's marker: with 4 won,
        // m_positions[4] is floor 5.
        m_pLight->setPosition(m_positions[nLayer]->getPosition());
        // A quarter turn takes 0.6 seconds, so a full turn takes 2.4.
        m_pLight->runAction(CCRepeatForever::create(CCRotateBy::create(kLightTurnSeconds, -90)));
    }
    for (EquipTowerPositionComp* pMarker : m_positions) pMarker->updatePositionState();
}

bool EquipTowerMapComp::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    return touchBeganAt(pTouch->getLocation());
}

// Moving the finger changes nothing here; the held marker is tested again when it lifts.
void EquipTowerMapComp::ccTouchMoved(CCTouch*, CCEvent*) {}

void EquipTowerMapComp::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    touchEndedAt(pTouch->getLocation());
}

bool EquipTowerMapComp::touchBeganAt(const CCPoint& worldPoint)
{
    m_pTouchedPosition = nullptr;
    for (EquipTowerPositionComp* pMarker : m_positions) {
        // Markers are tried from floor 1 upwards and the first hit is kept, so where two overlap
        // the lower floor wins.
        if (!pMarker->isHitOnComp(worldPoint)) continue;
        m_pTouchedPosition = pMarker;
        return true;
    }
    return false;
}

void EquipTowerMapComp::touchEndedAt(const CCPoint& worldPoint)
{
    EquipTowerPositionComp* pMarker = m_pTouchedPosition;
    // Cleared before the handler runs, so the touch is used up whether or not the finger lifts
    // over the marker.
    m_pTouchedPosition = nullptr;
    if (pMarker && pMarker->isHitOnComp(worldPoint)) pMarker->hitOnCompHandler();
}
