#ifndef GAMEMODULE_GAMESHOP_CHARGEMODEL_H
#define GAMEMODULE_GAMESHOP_CHARGEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ChargeConfig": one recharge package as the recharge page lists it.
class ChargeConfigVo : public cocos2d::CCObject
{
public:
    explicit ChargeConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  // 1 a gift package (daily offer); any other value a crystal package (first-recharge offer).
                  (int, m_nType, Type, "type"),
                  (int, m_nCrystalNum, CrystalNum, "crystalNum"),
                  (int, m_nRmbPrice, RmbPrice, "rmbPrice"),
                  (int, m_nFirstChargeOffer, FirstChargeOffer, "firstChargeOffer"),
                  (int, m_nEveryChargeOffer, EveryChargeOffer, "everyChargeOffer"),
                  (int, m_nDailyOffer, DailyOffer, "dailyOffer"),
                  // The picture's name under "android/goods/item/".
                  (TableText, m_strIcon, Icon, "icon"),
                  (bool, m_bIsRec, IsRec, "isRec"))
};

// One package as the recharge manager keeps it; the row belongs to its table.
class ChargeTypeElementVo : public cocos2d::CCObject
{
public:
    static ChargeTypeElementVo* create();
    virtual bool init();

    virtual ChargeConfigVo* getChargeBaseVo() const { return m_pChargeBaseVo; }
    virtual void setChargeBaseVo(ChargeConfigVo* pVo) { m_pChargeBaseVo = pVo; }
    virtual int getChargeTypeId() const { return m_nChargeTypeId; }
    virtual void setChargeTypeId(int nId) { m_nChargeTypeId = nId; }
    virtual int getChargeTimes() const { return m_nChargeTimes; }
    virtual void setChargeTimes(int nTimes) { m_nChargeTimes = nTimes; }

private:
    ChargeConfigVo* m_pChargeBaseVo = nullptr;
    int m_nChargeTypeId = 0;
    int m_nChargeTimes = 0;
};

#endif
