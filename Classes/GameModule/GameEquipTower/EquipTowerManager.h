#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"

class EquipTowerHpClass;
class EquipTowerPositionBaseVo;
class FriendTowerData;

// The formation record of the equipment tower: the player's tower formation or a floor's enemies, filled
// from the tower's own unit records.
class FormatElementVoForEquipTower : public FormationElementVo
{
public:
    // Fills the site's display record from the unit and places the unit on its site.
    void addFormatUnitVoFromTower(const EquipTowerProtocol::FormationUnitVO& unit);
};

// The equipment-tower module: a climb of the floors of "EquipTowerConfig" with a formation of the tower's
// own whose units keep their lost hit points from fight to fight until a reset. It sends the requests of
// server module 19, keeps the floor won last, the resets used, both tower formations with their kept hit
// points and the friends' floors, and tells the tower's screens through IGameEquipTowerEvent. It also
// holds the exchange shops' rows and sends their exchanges.
class EquipTowerManager : public IModule, public ITaskMonitor
{
public:
    // A formation holds at most this many units in the tower, whatever its level.
    static const int kMaxFormatUnits = 5;

    std::string getModuleName() override { return "EquipTowerManager"; }
    EquipTowerManager();
    ~EquipTowerManager();
    EquipTowerManager(const EquipTowerManager&) = delete;
    EquipTowerManager& operator=(const EquipTowerManager&) = delete;

    // Listens to the module, fills the floor map and the exchange shops and empties both formations.
    void startRun() override;
    // Empties them again, the formations and kept hit points too; the floor, the resets and the friends
    // stay for the next enter to overwrite.
    void stopRun() override;

    virtual int getExchangeTabId() const { return m_nExchangeTabId; }
    virtual void setExchangeTabId(int nTab) { m_nExchangeTabId = nTab; }
    virtual int getShopExchangeType() const { return m_nShopExchangeType; }
    virtual void setShopExchangeType(int nKind) { m_nShopExchangeType = nKind; }
    virtual int getJadeLastCostCount() const { return m_account.nJadeLastCostCount; }
    virtual void setJadeLastCostCount(int nCount) { m_account.nJadeLastCostCount = nCount; }
    virtual std::string getJadeName() const { return m_account.strJadeName; }
    virtual void setJadeName(const std::string& strName) { m_account.strJadeName = strName; }
    // The id of the floor won last since the last reset; 0 when none.
    virtual int getMyEquipTowerLayer() const { return m_account.nMyLayer; }
    virtual void setMyEquipTowerLayer(int nLayer) { m_account.nMyLayer = nLayer; }
    // Resets used today.
    virtual int getResetCount() const { return m_account.nResetCount; }
    virtual void setResetCount(int nCount) { m_account.nResetCount = nCount; }
    // Set by a reset; the tower's editor clears it when it has dropped its cached heads.
    virtual bool getEquipTowerReset() const { return m_account.bReset; }
    virtual void setEquipTowerReset(bool bReset) { m_account.bReset = bReset; }

    NotifyContainer<IGameEquipTowerEvent>& getTowerNotify() { return m_towerNotify; }

    // Requests of module 19; each reply shows the tip of its result code first, 0 included.
    void reqEquipTowerEnter();
    void reqEquipTowerPositionInfo(int nFloorId);
    // Refused with the tip (19, 102), nothing sent, while a unit of the tower formation has no hit points.
    void reqEquipTowerChallenge(int nFloorId, const std::string& strFormationState);
    void reqEquipTowerReset();
    void reqFriendsRecords();
    void reqGetTotalRewards();

    void respEquipTowerEnter(const EquipTowerProtocol::EquipTowerVO& reply);
    void respEquipTowerPositionInfo(const EquipTowerProtocol::EquipTowerLayerInfoVO& info);
    void respEquipTowerChallenge(int nCode);
    void respEquipTowerReset(int nCode);
    void respFriendRecords(const std::vector<EquipTowerProtocol::EquipTowerFriendVO>& friends);
    void respGetTotalRewards(const std::vector<EquipTowerProtocol::RewardVO>& rewards);

    // Never null: empty until a floor reply fills them, and again after a stop.
    FormatElementVoForEquipTower* getMyFormatElementTower() const { return m_pMyFormation; }
    FormatElementVoForEquipTower* getEnemyFormatTower() const { return m_pEnemyFormation; }
    // Takes the record over (null: an empty one); the one held before is deleted.
    void setMyFormatElementTower(FormatElementVoForEquipTower* pFormation);
    void setEnemyFormatTower(FormatElementVoForEquipTower* pFormation);

    // The kept hit points of a unit of the player's side (mine) or of the floor's enemies. A unit without
    // a record has maximum 1 and current 0: it counts as having none left.
    void getPetHpDetail(long long llId, UnitType type, int& nMaxHp, int& nCurHp, bool bMine) const;
    // The player's side as a floor reply gives it: the role (player id, role attribute 1005) with the
    // role's hit points, the heroes' kept hit points, then the dead heroes at 0. A unit given twice keeps
    // its first record.
    void keepMyHpRecords(const EquipTowerProtocol::EquipTowerLayerInfoVO& info);
    // The floor's enemies as a floor reply gives them; a unit given twice keeps its first record.
    void keepEnemyHpRecords(const std::vector<EquipTowerProtocol::FormationUnitWithHpVO>& units);
    // Whether some unit of the tower formation has no hit points left.
    bool checkTowerFormatPetDead() const;

    // Local edits of the tower formation, sent only with the next challenge. A unit may join while the
    // formation holds fewer than five or it stands on it already; never onto the site it holds.
    bool checkCanOnload(int nSite, long long llId, UnitType type) const;
    // A unit without hit points left is refused (19, -10005); the role's site takes only a unit already
    // on the formation (6, -10100).
    void updateTowerFormatSite(int nSite, long long llId, UnitType type);
    void removeTowerFormatSite(long long llId, UnitType type);
    // Marks every pet of the tower formation as changed, before the formation is replaced.
    void unloadFormatPetList();
    // Sorts the hero ids for the tower: on the formation first, the dead last.
    void getPetListForTower(std::vector<long long>& petIds);
    void refreshPetWeightForTower();

    // The outcome of a tower battle. A win moves up one floor: from 0 to the lowest floor, from a floor to
    // the next one, past the last (or from a floor the tower does not have) to 0; a loss changes nothing.
    // Nothing is sent: the tower's view reads the floor when it next refreshes.
    void TowerFightResult(bool bWin);
    // The floor fought next, 0 when there is none.
    int getTowerNextLayerIndex() const;
    static bool checkMaxLayerIndex(int nFloor) { return nFloor > 14; }
    // The elite floors' ids, lowest first.
    void getTowerElitePosList(std::vector<int>& floorIds) const;
    // Null for an id the tower does not have.
    EquipTowerPositionBaseVo* getTowerPositionBaseVo(int nFloorId) const;
    // The floor's record straight from the table (the registry logs a missing id).
    static EquipTowerPositionBaseVo* getTowerPositonVo(int nFloorId);
    const std::map<int, EquipTowerPositionBaseVo*>& getTowerPositions() const { return m_positions; }

    // Resets left today by the VIP level's allowance; never below 0.
    int getCanResetCount() const;
    static void showResetErrorTips();

    // The smallest friend id on that floor, 0 when none.
    long long getFirstFriendWithLayer(int nFloor) const;
    FriendTowerData* getFriendDataByTargetId(long long llFriendId) const;
    const std::map<long long, FriendTowerData*>& getFriendsData() const { return m_friends; }
    void reqViewFriendDetail(long long llFriendId);

    // The exchange shops' rows by shop kind (1 to 5, any other kind filed under 4).
    void initExchangeShopMap();
    void clearExchangeShopData();
    // The exchange ids a tab of a shop lists, ascending: the rows the player may use and those of the
    // next locked level tier.
    void getExchageShopDataSourceByTypeTab(int nKind, int nTab, std::vector<int>& exchangeIds) const;
    // The row of the shop kind stored last; the first argument is not read.
    void getExchangeShopItemVo(int nUnused, long long llExchangeId, ExchangeVo*& pRow) const;
    // Shows why not when the player cannot pay count exchanges of the row now.
    bool checkCanExchangeItem(int nExchangeId, int nCount) const;
    void calcuJadeLastCostCount(int nExchangeId, int nCount);
    void reqExchangeShop(int nExchangeId, int nCount);
    void respExchangeShop(int nCode);

private:
    // Type and whole id: ids are compared at full width.
    using UnitKey = std::pair<int, long long>;
    using HpRecords = std::map<UnitKey, EquipTowerHpClass*>;
    using ExchangeRows = std::map<long long, ExchangeVo*>;

    static void keepRecord(HpRecords& records, long long llId, UnitType type, int nCurHp, int nMaxHp);
    static void releaseRecords(HpRecords& records);
    void notify(const std::function<void(IGameEquipTowerEvent*)>& fn) { m_towerNotify.notifyInterface(fn); }
    void parseFriendTowerDataList(const std::vector<EquipTowerProtocol::EquipTowerFriendVO>& friends);
    void releaseFriends();
    // The player's formation from the reply's text: combinations, ':', the state.
    void parseMyFormation(const EquipTowerProtocol::EquipTowerLayerInfoVO& info);
    void parseEnemyFormation(const EquipTowerProtocol::EquipTowerLayerInfoVO& info);
    ExchangeRows& exchangeRowsOfKind(int nKind);
    const ExchangeRows& exchangeRowsOfKind(int nKind) const;

    NotifyContainer<IGameEquipTowerEvent> m_towerNotify;
    ExchangeRows m_exchangeRows[5];
    int m_nExchangeTabId = 0;
    int m_nShopExchangeType = 0;
    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        int nJadeLastCostCount = 0;
        std::string strJadeName;
        int nMyLayer = 0;
        int nResetCount = 0;
        bool bReset = false;
    };
    AccountState m_account;
    FormatElementVoForEquipTower* m_pMyFormation = nullptr;
    HpRecords m_myHps;
    std::map<long long, FriendTowerData*> m_friends;
    FormatElementVoForEquipTower* m_pEnemyFormation = nullptr;
    HpRecords m_enemyHps;
    std::map<int, EquipTowerPositionBaseVo*> m_positions;
    bool m_bRunning = false;
};

#endif
