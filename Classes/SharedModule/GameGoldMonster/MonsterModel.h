#ifndef GAMEMODULE_GAMEGOLDMONSTER_MONSTERMODEL_H
#define GAMEMODULE_GAMEGOLDMONSTER_MONSTERMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "MonsterConfig": every monster the player fights or inspects. The power is not in the table:
// it comes from designer formula 10014 over the ten battle attributes, computed on first request.
class MonsterVo : public cocos2d::CCObject
{
public:
    // The type of a boss.
    static const int kTypeBoss = 2;

    explicit MonsterVo(const RecordRow& row);

    // The stored power while above 0; otherwise computed now and stored. A result of 0 or less is
    // computed again on the next request.
    int calcMonsterPower();

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nType, Type, "type"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strHeadIcon, HeadIcon, "headIcon"),
                  (TableText, m_strModel, Model, "model"),
                  (int, m_nLevel, Level, "level"),
                  (TableText, m_strActiveSkill, ActiveSkill, "activeSkill"),
                  (TableText, m_strDialog, Dialog, "dialog"),
                  (int, m_nRace, Race, "race"),
                  (bool, m_bBook, Book, "book"),
                  // Attribute key and value joined by "_", entries joined by "|".
                  (TableText, m_strAttrAdd, AttrAdd, "attrAdd"),
                  (TableText, m_strDesc, Desc, "desc"),
                  (int, m_nHideMstFm, HideMstFm, "hideMstFm"),
                  (bool, m_bHide, Hide, "hide"),
                  (int, m_nQuality, Quality, "quality"),
                  (TableText, m_strClientSkill, ClientSkill, "clientSkill"),
                  (int, m_nModelSize, ModelSize, "modelSize"),
                  (int, m_nHpMax, HpMaxAttr, "hpMax"),
                  (int, m_nPhysiAttack, PhysiAttackAttr, "physiAttack"),
                  (int, m_nPhysiDefense, PhysiDefenseAttr, "physiDefense"),
                  (int, m_nCritical, CriticalAttr, "critical"),
                  (int, m_nSpeed, SpeedAttr, "speed"),
                  (int, m_nCriticalResist, CriticalResistAttr, "criticalResist"),
                  (int, m_nBlock, BlockAttr, "block"),
                  (int, m_nFocus, FocusAttr, "focus"),
                  (int, m_nHit, HitAttr, "hit"),
                  (int, m_nDodge, DodgeAttr, "dodge"),
                  (int, m_nStarCount, StarCount, "starCount"),
                  (int, m_nGenre, Genre, "genre"))
    // The stored power, without computing it.
    virtual int getTotalPower() const { return m_nTotalPower; }

private:
    int m_nTotalPower;
};

// Registers the record classes of the monsters, the seats and the fight multipliers with the record factory.
void registerGoldMonsterRecordClasses();

#endif
