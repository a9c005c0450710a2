#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Common/CommonImp.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/UnitType.h"

class EquipTowerHpClass;

// The formation record of the equipment tower: the player's tower formation or a floor's enemies.
class FormatElementVoForEquipTower : public FormationElementVo
{
};

// The equipment-tower module. Its floors, requests and screens come with the tower feature; for now it
// enters the tower, holds the two tower formations, null until the tower fills them, and the hit points
// each side's units keep between the fights of a climb.
class EquipTowerManager : public IModule
{
public:
    std::string getModuleName() override { return "EquipTowerManager"; }
    EquipTowerManager() = default;
    ~EquipTowerManager();
    EquipTowerManager(const EquipTowerManager&) = delete;
    EquipTowerManager& operator=(const EquipTowerManager&) = delete;

    // Asks to enter the tower; a successful reply opens the tower's panel.
    void reqEquipTowerEnter();
    // The result is shown as a tip whatever it is; on 0 the climb's state is kept and the panel opens.
    void respEquipTowerEnter(const EquipTowerProtocol::EquipTowerVO& reply);
    // Resets of the climb used, and the floor cleared last (0: none), as the last enter reported them.
    int getResetCount() const { return m_nResetCount; }
    int getMyEquipTowerLayer() const { return m_nMyLayer; }

    FormatElementVoForEquipTower* getMyFormatElementTower() const { return m_pMyFormation; }
    FormatElementVoForEquipTower* getEnemyFormatTower() const { return m_pEnemyFormation; }
    // Takes the record over; the one held before is deleted.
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

    // The floor the player fights next, 0 when none; the tower's floor ids, lowest first.
    int getCurrentLayer() const { return m_nCurrentLayer; }
    void setCurrentLayer(int nLayer) { m_nCurrentLayer = nLayer; }
    void setLayerIds(const std::set<int>& layerIds) { m_layerIds = layerIds; }
    // The outcome of a tower battle. A win moves up one floor: from 0 to the lowest floor, from a floor to
    // the next one, past the last (or from a floor the tower does not have) to 0; a loss changes nothing.
    // Nothing is sent: the tower's view reads the floor when it next refreshes.
    void TowerFightResult(bool bWin);

private:
    // Type and whole id: ids are compared at full width.
    using UnitKey = std::pair<int, long long>;
    using HpRecords = std::map<UnitKey, EquipTowerHpClass*>;

    static void keepRecord(HpRecords& records, long long llId, UnitType type, int nCurHp, int nMaxHp);
    static void releaseRecords(HpRecords& records);

    FormatElementVoForEquipTower* m_pMyFormation = nullptr;
    FormatElementVoForEquipTower* m_pEnemyFormation = nullptr;
    HpRecords m_myHps;
    HpRecords m_enemyHps;
    int m_nCurrentLayer = 0;
    std::set<int> m_layerIds;
    int m_nResetCount = 0;
    int m_nMyLayer = 0;
};

#endif
