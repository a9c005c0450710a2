#ifndef GAMEMODULE_GAMEGOLDMONSTER_MONSTERMODEL_H
#define GAMEMODULE_GAMEGOLDMONSTER_MONSTERMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "MonsterConfig": every monster the player fights or inspects. The power is not in the table:
// it comes from designer formula 10014 over the ten battle attributes, computed on first request.
class MonsterVo : public cocos2d::CCObject
{
public:
    explicit MonsterVo(const RecordRow& row);

    // The stored power while above 0; otherwise computed now and stored. A result of 0 or less is
    // computed again on the next request.
    int calcMonsterPower();

    virtual int getId() const { return m_nId; }
    virtual int getType() const { return m_nType; }
    virtual std::string getName() const { return m_strName; }
    virtual std::string getHeadIcon() const { return m_strHeadIcon; }
    virtual std::string getModel() const { return m_strModel; }
    virtual int getLevel() const { return m_nLevel; }
    virtual std::string getActiveSkill() const { return m_strActiveSkill; }
    virtual std::string getDialog() const { return m_strDialog; }
    virtual int getRace() const { return m_nRace; }
    virtual bool getBook() const { return m_bBook; }
    // Attribute key and value joined by "_", entries joined by "|".
    virtual std::string getAttrAdd() const { return m_strAttrAdd; }
    virtual std::string getDesc() const { return m_strDesc; }
    virtual int getHideMstFm() const { return m_nHideMstFm; }
    virtual bool getHide() const { return m_bHide; }
    virtual int getQuality() const { return m_nQuality; }
    virtual std::string getClientSkill() const { return m_strClientSkill; }
    virtual int getModelSize() const { return m_nModelSize; }
    virtual int getHpMaxAttr() const { return m_nHpMax; }
    virtual int getPhysiAttackAttr() const { return m_nPhysiAttack; }
    virtual int getPhysiDefenseAttr() const { return m_nPhysiDefense; }
    virtual int getCriticalAttr() const { return m_nCritical; }
    virtual int getSpeedAttr() const { return m_nSpeed; }
    virtual int getCriticalResistAttr() const { return m_nCriticalResist; }
    virtual int getBlockAttr() const { return m_nBlock; }
    virtual int getFocusAttr() const { return m_nFocus; }
    virtual int getHitAttr() const { return m_nHit; }
    virtual int getDodgeAttr() const { return m_nDodge; }
    // The stored power, without computing it.
    virtual int getTotalPower() const { return m_nTotalPower; }
    virtual int getStarCount() const { return m_nStarCount; }
    virtual int getGenre() const { return m_nGenre; }

private:
    int m_nId;
    int m_nType;
    TableText m_strName;
    TableText m_strHeadIcon;
    TableText m_strModel;
    int m_nLevel;
    TableText m_strActiveSkill;
    TableText m_strDialog;
    int m_nRace;
    bool m_bBook;
    TableText m_strAttrAdd;
    TableText m_strDesc;
    int m_nHideMstFm;
    bool m_bHide;
    int m_nQuality;
    TableText m_strClientSkill;
    int m_nModelSize;
    int m_nHpMax;
    int m_nPhysiAttack;
    int m_nPhysiDefense;
    int m_nCritical;
    int m_nSpeed;
    int m_nCriticalResist;
    int m_nBlock;
    int m_nFocus;
    int m_nHit;
    int m_nDodge;
    int m_nTotalPower;
    int m_nStarCount;
    int m_nGenre;
};

// Registers the record classes of the monsters, the seats and the fight multipliers with the record factory.
void registerGoldMonsterRecordClasses();

#endif
