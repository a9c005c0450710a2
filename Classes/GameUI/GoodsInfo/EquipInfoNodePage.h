#ifndef GAMEUI_GOODSINFO_EQUIPINFONODEPAGE_H
#define GAMEUI_GOODSINFO_EQUIPINFONODEPAGE_H

#include <string>

#include "GameUI/GoodsInfo/GoodsInfoNodeBase.h"

class EquipMo;

// The card of an equipment piece of the player: take off and upgrade a worn piece, put on an unworn
// one, take one out of the shop backpack.
class EquipInfoNodePage : public GoodsInfoNodeBase
{
public:
    // The equipment-upgrade system's unlock row, and how the upgrade frame is entered from a card.
    static const int kUpgradeSystemId = 9;
    static const int kUpgradeEnterType = 5;

    EquipInfoNodePage();
    static EquipInfoNodePage* create();

    void setGoodsInfo(Goods* pGoods) override;
    void createHeadNode() override;
    void createBodyNode() override;
    void createTailNode() override;
    // Why the piece cannot be put on (its level, another class); empty when it can.
    std::string whyNotPutOn() const;

    void btnSellGoods();
    void btnUnloadEquip();
    void btnLoadEquip();
    void pickFromMallBag();
    void btnUpgrade();

protected:
    EquipMo* m_pEquipMo;
};

// An equipment piece linked in chat: head and body, no price, no tail.
class EquipInfoNodePageForChat : public EquipInfoNodePage
{
public:
    static EquipInfoNodePageForChat* create();

    void createBodyNode() override;
    void createTailNode() override {}
};

#endif
