#ifndef GAMEMODULE_GAMEWORLDMAP_MAPMANAGER_H
#define GAMEMODULE_GAMEWORLDMAP_MAPMANAGER_H

#include <string>
#include <vector>

#include "CCGeometry.h"
#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "SharedModule/GameWorldMap/GamePositionType.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"

namespace cocos2d {
class CCDictionary;
}
class PositionElementVo;
class PositionVo;
class WorldPositionVo;

// The campaign module: for each kind of stage (normal, elite, hell) the stages and areas in table order
// and the last stage passed, from which it answers which stage comes next, what is passed or open, which
// area to show and where the hero walks; one progress element per stage and one chest element per normal
// and elite area; the stage selected on the map; and the values the map views and battle hand each other.
// Stage ids ascend along each kind's list, so "passed" is a comparison with the last passed id.
class MapManager : public IModule
{
public:
    MapManager();
    ~MapManager();
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    std::string getModuleName() override { return "MapManager"; }
    // Builds the lists and elements from the tables, asks the server for stars and chests, and looks at
    // the normal stages; listens to the map module until stopRun.
    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }

    virtual PositionVo* getNexChallengetPosition() const { return m_account.pNextPosition; }
    virtual const std::vector<CRewardVo>& getRewardVo() const { return m_account.rewards; }
    virtual void setRewardVo(const std::vector<CRewardVo>& rewards) { m_account.rewards = rewards; }
    virtual bool getIsHasPet() const { return m_account.bHasPet; }
    virtual void setIsHasPet(bool bHasPet) { m_account.bHasPet = bHasPet; }
    virtual int getRewardPetId() const { return m_account.nRewardPetId; }
    virtual void setRewardPetId(int nPetId) { m_account.nRewardPetId = nPetId; }
    virtual long long getLastPositionId() const { return m_account.llLastPositionId; }
    virtual PositionElementVo* getSelectPositonElement() const { return m_pSelectElement; }
    // Retains the element; null is refused and logged, the manager always holds one.
    virtual void setSelectPositonElement(PositionElementVo* pElement);
    virtual PositionVo* getSelectPositon() const { return m_account.pSelectPosition; }
    // Also makes the stage the selected element's.
    virtual void setSelectPositon(PositionVo* pPosition);
    virtual int getStar() const { return m_account.nStar; }
    virtual void setStar(int nStar) { m_account.nStar = nStar; }
    virtual int getCurArea() const { return m_account.nCurArea; }
    virtual void setCurArea(int nAreaId) { m_account.nCurArea = nAreaId; }
    virtual bool getIsFromFight() const { return m_account.bFromFight; }
    virtual void setIsFromFight(bool bFromFight) { m_account.bFromFight = bFromFight; }
    virtual long long getLastElitePosId() const { return m_account.llLastElitePosId; }
    virtual GamePositionType getMapCurPositionType() const { return m_nCurPositionType; }
    virtual void setMapCurPositionType(GamePositionType type) { m_nCurPositionType = type; }
    virtual long long getLastHellPosId() const { return m_account.llLastHellPosId; }
    virtual int getResetCount() const { return m_account.nResetCount; }
    virtual void setResetCount(int nCount) { m_account.nResetCount = nCount; }
    virtual int getResetPositionId() const { return m_account.nResetPositionId; }
    virtual void setResetPositionId(int nPositionId) { m_account.nResetPositionId = nPositionId; }
    virtual int getResetCost() const { return m_account.nResetCost; }
    virtual void setResetCost(int nCost) { m_account.nResetCost = nCost; }

    // Stage lookups. 0 is no stage; -1 the last passed stage of the current kind; other ids by their low
    // 32 bits.
    PositionVo* getPositionById(long long llPositionId);
    // In the current kind: the first stage while nothing is passed, -1 past the final stage, 0 when the
    // last passed stage is not in the kind's list (or the list is empty).
    int nextChallengePositionId();
    // The stage after that one in its own kind's list (0: the first of the current kind), with -1 and 0
    // as above.
    int getNextPositionId(int nPositionId);
    long long getCurChallengePositionId();
    bool checkPositionPass(int nPositionId);
    // Its prerequisites passed and its level reached.
    bool checkElitePosIdCanFight(long long llPositionId);
    // Whether the first elite stage is open, which opens the elite kind.
    bool checkMinElitePosIdActive();
    // A boss stage not yet passed and not the next one to challenge.
    bool checkPosIdShowBossModel(long long llPositionId);
    // After a won stage fight: the current kind's last passed stage becomes the next one, and for normal
    // stages the player's user default "<player id>_NORMAL_LastPositionId" with it.
    void setLastPosition();
    // When a stage fight's actions end, and when the hero's walk is over (false).
    void setHeroUnitMove(bool bWon);
    bool getHeroUnitMove() const { return m_account.bHeroUnitMove; }
    // The map points (x, 2048 - y) of the stages from the tens of nFrom up to the tens of nTo.
    void getHeroMovePath(std::vector<cocos2d::CCPoint>& path, int nFrom, int nTo);

    // Area and map lookups.
    int getCurrMapArea();
    WorldPositionVo* getWorldPositionByAreaId(int nAreaId);
    // The normal and elite areas in table order.
    std::vector<int> getAllMapAreas();
    // Appends the areas of the world map in the current kind, in table order.
    void getMapAreaByMapId(int nWorldMapId, std::vector<int>& areaIds);
    // The index taken modulo the area count, as unsigned; 0 without areas.
    int getAreaIdByWorldMapIdAndIndex(int nWorldMapId, int nIndex);
    int getAreaIndexByWorldMapIdAndAreaId(int nWorldMapId, int nAreaId);
    // The last stage of the world map's last area in the current kind; 0 when none.
    int getMaxPosIdByWorldMapId(int nWorldMapId);
    bool checkWorldMapIdPass(int nWorldMapId);
    std::vector<MapVo*> getMapVoListByType(MapVo::MapType type);

    // Stage id to PositionElementVo, one per stage.
    cocos2d::CCDictionary* getAllPositioninfo() const { return m_pPositionElements; }
    // Area id to MapStarRewardElementVo, one per normal and elite area.
    cocos2d::CCDictionary* getMapStarRewardDic() const { return m_pAreaElements; }
    // Sweep tickets in the main package.
    int getCurrWipeoutTicket();
    std::vector<MapProtocol::MapTipsVO> getMapTipVos() const { return m_account.mapTips; }

    // Requests to the map module (MapManagerTraffic.cpp).
    void reqSendPlayerEnter(bool bFlag, int nPositionType);
    // The system bar's look at the last normal stage; its reply counts only while normal stages are shown.
    void reqSendPlayerPositon(int nPositionType);
    void reqSendGetPositionInfo(long long llPositionId);
    void reqSendResetChallengeTime(long long llPositionId);
    void reqSendPlayerWipeout(long long llPositionId, int nCount);
    void reqSendChallenge(long long llPositionId);
    void reqSendViewTips(long long llPositionId);
    void getWorldMapAreaStarInfo();
    void getAreaStarRewardInfo();
    void reqSendReceiveAreaStarReward(int nRewardId);

    void respSendPlayerEnter(long long llPositionId);
    void respSendGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply);
    // The stage's progress: taken, then told to the listeners with the record as it came.
    void respPositionInfo(const MapProtocol::SinglePositionInfoVO& reply);
    void respSendResetChallengeTime(int nResult);
    void respSendPlayerWipeout(const MapProtocol::WipeoutResultVO& reply);
    void respSendChallenge(int nResult);
    // After a won stage fight: the selected stage's stars rise to the fight's and its area gains them.
    void updatePositonInfo();

    int getPendingWipeoutCount() const { return m_account.nPendingWipeout; }
    int getPendingRewardId() const { return m_account.nPendingRewardId; }

    NotifyContainer<IGameWorldMapEvent> m_mapEvents;

private:
    void forgetAccount();
    void initNormalAndElitePosList();
    void initNormalAndEliteAreaList();
    void initAllPositionInfo();
    void initMapStarRewardInfo();
    // The stage or area list of a kind; null for another kind.
    std::vector<long long>* getPositionList(int nPositionType);
    std::vector<int>* getAreaList(int nPositionType);
    // The last passed stage of a kind; null for another kind.
    long long* lastPassedOfKind(int nPositionType);
    // Whether the stage is passed in its own kind.
    bool isPassedInOwnKind(PositionVo* pPosition, long long llPositionId);
    void refreshNextPosition();
    PositionElementVo* findPositionElement(long long llPositionId) const;

    void onStarInfo(const std::vector<MapProtocol::StarInfoVO>& stars);
    void onStarRewards(const std::vector<MapProtocol::MapStarRewardsVO>& areas);
    void onViewTips(const std::vector<MapProtocol::MapTipsVO>& tips);
    void onPlayerPosition(long long llPositionId);
    void onReceiveStarReward(int nResult);

    // What the manager holds of the account; forgetAccount drops it whole.
    struct AccountState
    {
        PositionVo* pNextPosition = nullptr;
        std::vector<CRewardVo> rewards;
        bool bHasPet = false;
        int nRewardPetId = 0;
        long long llLastPositionId = 0;
        PositionVo* pSelectPosition = nullptr;
        int nStar = 3;
        int nCurArea = 0;
        bool bFromFight = false;
        bool bHeroUnitMove = false;
        int nPendingWipeout = 0;
        int nPendingRewardId = 0;
        bool bEnterFlag = false;
        long long llLastElitePosId = 0;
        std::vector<MapProtocol::MapTipsVO> mapTips;
        long long llLastHellPosId = 0;
        int nResetCount = 0;
        int nResetPositionId = 0;
        int nResetCost = 0;
    };
    AccountState m_account;
    PositionElementVo* m_pSelectElement;
    GamePositionType m_nCurPositionType = kPositionNormal;
    std::vector<long long> m_normalPositions;
    std::vector<long long> m_elitePositions;
    std::vector<long long> m_hellPositions;
    std::vector<int> m_normalAreas;
    std::vector<int> m_eliteAreas;
    std::vector<int> m_hellAreas;
    cocos2d::CCDictionary* m_pPositionElements;
    cocos2d::CCDictionary* m_pAreaElements;
    bool m_bRunning = false;
};

#endif
