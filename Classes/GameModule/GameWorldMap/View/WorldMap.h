#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAP_H

#include <vector>

#include "Common/Notify.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameModule/GameWorldMap/View/IChapterMenuChange.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class AcquirePetAniBoard;
class CCAlignNode;
class GameButton;
class GameSystemBar;
class GameUnit;
class MapAreaStarReward;
class MapVo;
class PositionVo;
class SiteMonster;
class UIPopList;
class WorldPositionVo;

// The picture of one world map (a chapter): four quarter pictures making a map of 2048 points a side,
// a marker on every stage of the chapter's areas in the current kind, the hero's figure on the stage
// reached, and the star bar of the area in view. One area is shown at a time, centred but clamped so the
// map covers the screen; swipes and the page buttons move between the chapter's areas. Around it the
// system bar, the list of open chapters and the normal/elite toggles. A map point (x, y) from a record
// (top-left origin, y downwards) stands at (x, 2048 - y) in the map layer.
class WorldMap : public cocos2d::CCNode,
                 public IGameWorldMapEvent,
                 private IChapterMenuChange
{
public:
    static constexpr int kMapSide = 2048;
    static constexpr float kSwipeDistance = 100.0f;
    static constexpr float kPageDuration = 0.6f;
    static constexpr float kWalkLegDuration = 1.2f;
    static constexpr int kBossType = 2;
    static const char* const kSheet;

    WorldMap();
    ~WorldMap() override;
    static WorldMap* create() { return createKept(new WorldMap()); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Touch of the view, its page buttons and kind toggles; true also refreshes the hero's skin when the
    // monster king changed and posts the guide's hooks.
    void setEnable(bool bEnable);
    // Shows or hides the kind toggles and both page buttons.
    void hideIcon(bool bVisible);
    // Shows the stage's world map and area with the finger hint on the stage, switching to its kind.
    void showMapAndArea(int nWorldMapId, int nAreaId, int nPositionId);
    // After an enter reply of another kind: the map of the stage (or of the next stage).
    void changePosTypeById(long long llPositionId);
    GameSystemBar* getSysBar() const { return m_pSysBar; }

    void onGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply) override;
    void onPositionInfoRefused(int nResult) override;
    void onChallenge(int nResult) override;
    void onReceiveAreaStarReward(int nResult) override;

    // What the view shows, for the panel and for tests.
    int getWorldMapId() const { return m_nWorldMapId; }
    int getAreaIndex() const { return m_nAreaIndex; }
    int getAreaCount() const { return m_nAreaCount; }
    bool isMoving() const { return m_bMoving; }
    bool isTouchAllowed() const { return m_bTouchAllowed; }
    CCAlignNode* getMapLayer() const { return m_pMapLayer; }
    const std::vector<SiteMonster*>& getMonsterList() const { return m_monsters; }
    cocos2d::CCMenu* getTypeMenu() const { return m_pTypeMenu; }
    GameButton* getLeftButton() const { return m_pLeftButton; }
    GameButton* getRightButton() const { return m_pRightButton; }
    cocos2d::CCArray* getChapterItems() const { return m_pChapterItems; }
    GameUnit* getHero() const { return m_pHero; }
    cocos2d::extension::CCArmature* getTransfer() const { return m_pTransfer; }
    cocos2d::extension::CCArmature* getChallengeMarker() const { return m_pChallengeMarker; }
    // The finger hint last put on the map, or null.
    cocos2d::extension::CCArmature* getFingerHint() const { return m_pFinger; }
    // The map layer's position that centres the area on the screen, clamped to the map's edges.
    cocos2d::CCPoint getOffsetPoint(WorldPositionVo* pArea) const;
    // A record's map point in the map layer.
    static cocos2d::CCPoint mapPoint(int nX, int nY);
    // Plays the armature's first movement; false, logged, when its file was not loaded and it has none.
    static bool playFirstMovement(cocos2d::extension::CCArmature* pArmature);
    // The area's place in the chapter's list of the current kind; 0 when it is not there.
    static int areaIndexOf(int nWorldMapId, int nAreaId);

    // The hero's walk and transfer (WorldMapHero.cpp). Places the figure on the stage reached and, after a
    // won fight, walks it on or plays the transfer out of a boss stage.
    void addHeroElement(int nWorldMapId);
    // One leg of 1.2 s per point, whatever its length.
    void heroMovePosList(const std::vector<cocos2d::CCPoint>& points);
    // The object is a CCBool: true when the leg goes right (or straight).
    void setHeroFlixDirection(cocos2d::CCObject* pDirection);
    void heroMoveOverEvent();
    void delayTimeTransfer();
    void overTransfer(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);
    void changeMap();

    NotifyContainer<IChapterMenuChange> m_chapterEvents;

private:
    void onChapterMenuChange(int nWorldMapId) override;
    void onTypeMenuChange(int nKind) override;

    // Building a chapter (WorldMap.cpp).
    void initMap(int nWorldMapId);
    void loadWorldMap(int nWorldMapId);
    void loadWorldPosition(int nWorldMapId);
    SiteMonster* addMarker(PositionVo* pPosition);
    void addNextPositionToList(int nWorldMapId);
    void centreArea(int nAreaId);
    void addFingerHint(PositionVo* pPosition);
    void showTargetStonePosId();
    void postMonsterEvents(const char* const* ppszNames, int nCount);

    // Paging and stage taps (WorldMapPaging.cpp).
    void onBtnLeftCallback(cocos2d::CCObject* pSender);
    void onBtnRightCallback(cocos2d::CCObject* pSender);
    void moveLayer();
    void moveOverEvent();
    void tapStage(SiteMonster* pMarker);
    void setAreaName(int nAreaId);
    void setStarRewardMenu(int nAreaId);
    void setMenusTouch(bool bEnable);
    // The map takes touches, and stands still: its stage markers act on a tap only then, and are marked
    // as controls then alone (ControlMark.h).
    void allowTouch(bool bAllowed);
    void setMoving(bool bMoving);
    void markStages();

    // Chapter list and kind toggles (WorldMapChapters.cpp).
    void initUIPopList();
    void initPositionTypeMenu();
    void updateThemePopList(int nWorldMapId);
    void updatePositionTypeMenu();
    void clickPopListCallBack();
    void onEliteTypeCallBack(cocos2d::CCObject* pToggle);
    void clickTypeDelayCall();
    void clickTypeDelayCallTick(float fDelta);
    void changeMapTick(float fDelta);

    void loadHeroSkin();
    void arriveIfTransferring();
    void showChallengeMarker();

    GameSystemBar* m_pSysBar = nullptr;
    bool m_bTouchAllowed = true;
    bool m_bTouchBegan = false;
    cocos2d::CCPoint m_ptTouchStart;
    cocos2d::CCPoint m_ptLeftHome;
    cocos2d::CCPoint m_ptRightHome;
    GameUnit* m_pHero = nullptr;
    CCAlignNode* m_pMapLayer = nullptr;
    cocos2d::CCMenu* m_pTypeMenu = nullptr;
    int m_nAreaIndex = 0;
    int m_nWorldMapId = 0;
    int m_nAreaCount = 0;
    bool m_bMoving = false;
    // Markers of the passed stages, then the next one: the stages a tap may open.
    std::vector<SiteMonster*> m_monsters;
    std::vector<MapVo*> m_chapterMaps;
    SiteMonster* m_pPressedMonster = nullptr;
    MapAreaStarReward* m_pStarBar = nullptr;
    AcquirePetAniBoard* m_pPetBoard = nullptr;
    UIPopList* m_pChapterList = nullptr;
    cocos2d::CCArray* m_pChapterItems = nullptr;
    GameButton* m_pLeftButton = nullptr;
    GameButton* m_pRightButton = nullptr;
    cocos2d::CCObject* m_pPressedToggle = nullptr;
    cocos2d::extension::CCArmature* m_pTransfer = nullptr;
    cocos2d::extension::CCArmature* m_pChallengeMarker = nullptr;
    cocos2d::extension::CCArmature* m_pFinger = nullptr;
};

#endif
