#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMANAGER_H

#include "GameModule/GameTeam/FormationElementVo.h"

// The formation record of the equipment tower: the player's tower formation or a floor's enemies.
class FormatElementVoForEquipTower : public FormationElementVo
{
};

// The equipment-tower module. Its floors, requests and screens come with the tower feature; for now it
// holds the two tower formations, null until the tower fills them.
class EquipTowerManager
{
public:
    EquipTowerManager() = default;
    ~EquipTowerManager();
    EquipTowerManager(const EquipTowerManager&) = delete;
    EquipTowerManager& operator=(const EquipTowerManager&) = delete;

    FormatElementVoForEquipTower* getMyFormatElementTower() const { return m_pMyFormation; }
    FormatElementVoForEquipTower* getEnemyFormatTower() const { return m_pEnemyFormation; }
    // Takes the record over; the one held before is deleted.
    void setMyFormatElementTower(FormatElementVoForEquipTower* pFormation);
    void setEnemyFormatTower(FormatElementVoForEquipTower* pFormation);

private:
    FormatElementVoForEquipTower* m_pMyFormation = nullptr;
    FormatElementVoForEquipTower* m_pEnemyFormation = nullptr;
};

#endif
