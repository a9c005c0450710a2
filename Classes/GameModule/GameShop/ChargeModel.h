#ifndef GAMEMODULE_GAMESHOP_CHARGEMODEL_H
#define GAMEMODULE_GAMESHOP_CHARGEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ChargeConfig": one recharge package as the recharge page lists it.
class ChargeConfigVo : public cocos2d::CCObject
{
public:
    explicit ChargeConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // 1 a gift package (daily offer); any other value a crystal package (first-recharge offer).
    virtual int getType() const { return m_nType; }
    virtual int getCrystalNum() const { return m_nCrystalNum; }
    virtual int getRmbPrice() const { return m_nRmbPrice; }
    virtual int getFirstChargeOffer() const { return m_nFirstChargeOffer; }
    virtual int getEveryChargeOffer() const { return m_nEveryChargeOffer; }
    virtual int getDailyOffer() const { return m_nDailyOffer; }
    // The picture's name under "android/goods/item/".
    virtual std::string getIcon() const { return m_strIcon; }
    virtual bool getIsRec() const { return m_bIsRec; }

private:
    int m_nId;
    int m_nType;
    int m_nCrystalNum;
    int m_nRmbPrice;
    int m_nFirstChargeOffer;
    int m_nEveryChargeOffer;
    int m_nDailyOffer;
    TableText m_strIcon;
    bool m_bIsRec;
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
