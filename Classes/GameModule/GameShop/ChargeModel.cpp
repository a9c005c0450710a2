#include "GameModule/GameShop/ChargeModel.h"

#include "GameData/RecordField.h"

ChargeConfigVo::ChargeConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nType(RecordField::readInt(row, "type")),
      m_nCrystalNum(RecordField::readInt(row, "crystalNum")),
      m_nRmbPrice(RecordField::readInt(row, "rmbPrice")),
      m_nFirstChargeOffer(RecordField::readInt(row, "firstChargeOffer")),
      m_nEveryChargeOffer(RecordField::readInt(row, "everyChargeOffer")),
      m_nDailyOffer(RecordField::readInt(row, "dailyOffer")),
      m_strIcon(RecordField::readText(row, "icon")),
      m_bIsRec(RecordField::readFlag(row, "isRec"))
{
}

ChargeTypeElementVo* ChargeTypeElementVo::create()
{
    ChargeTypeElementVo* pVo = new ChargeTypeElementVo();
    pVo->init();
    pVo->autorelease();
    return pVo;
}

bool ChargeTypeElementVo::init()
{
    m_pChargeBaseVo = nullptr;
    m_nChargeTypeId = 0;
    m_nChargeTimes = 0;
    return true;
}
