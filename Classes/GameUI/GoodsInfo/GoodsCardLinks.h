#ifndef GAMEUI_GOODSINFO_GOODSCARDLINKS_H
#define GAMEUI_GOODSINFO_GOODSCARDLINKS_H

class Goods;
class EquipMo;

// What a goods card asks of the goods pop-up that hosts it. The pop-up of the items feature implements
// it under these names and sets itself as the cards' host.
class IGoodsInfoBoard
{
public:
    virtual ~IGoodsInfoBoard() = default;

    // Quality above 3: selling asks first.
    virtual bool checkGoodsIsValue(Goods* pGoods) = 0;
    virtual void onOpenValueTips(Goods* pGoods) = 0;
    virtual void onClickSellItem() = 0;
    virtual void closePage() = 0;
    virtual bool checkEquipMoByLevel(EquipMo* pEquip) = 0;
    virtual bool checkEquipMoByVocation(EquipMo* pEquip) = 0;
    virtual bool checkEquipMoDressed(EquipMo* pEquip) = 0;
    virtual bool checkEquipMoStarLevelMax(EquipMo* pEquip) = 0;
    virtual bool checkGoodsNotOutofDate(Goods* pGoods) = 0;
    // The worn piece's fight capacity while a comparison is stored, else 0.
    virtual int getCmpPower() = 0;
    // The value minus the compared piece's value of the key while comparing, else 0.
    virtual int getBaseAttrOffsetByAttrkey(int nKey, int nValue) = 0;
};

// The package and equipment requests a card's buttons make, under the names of the backpack manager,
// its packages and the equipment frames of the items feature, which implement them.
class IBackpackCalls
{
public:
    virtual ~IBackpackCalls() = default;

    virtual void reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId) = 0;
    virtual void reqUndressEquip(long long llPieceId) = 0;
    // GridBackpack::useItem, pickGoods and sellGoods on the package of that type.
    virtual void useItem(int nPackageType, int nGridIndex, int nCount) = 0;
    virtual void pickGoods(int nPackageType, int nGridIndex) = 0;
    virtual void sellGoods(int nPackageType, Goods* pGoods, int nCount) = 0;
    // The board that uses several items of one kind at once.
    virtual void openUseItemGroupBoard() = 0;
    // The equipment-enhancement frame on that piece, entered the given way.
    virtual void openEquipCtrl(EquipMo* pEquip, int nEnterType) = 0;
};

// The equipment sums a card shows, under the equipment manager's names.
class IEquipCalls
{
public:
    virtual ~IEquipCalls() = default;

    // What the star upgrades between the two star levels add to the base value; 0 for target star 0.
    virtual int getEquipUpgradeOffsetValue(int nBase, int nLevel, int nFromStar, int nToStar) = 0;
    // What refining between the two levels adds; 0 for target level 0.
    virtual int getEquipRefineOffsetValue(int nBase, int nFromLevel, int nToLevel) = 0;
};

// The hero roster's answer a soul stone's card needs, under the roster manager's name.
class IPetEnlistCalls
{
public:
    virtual ~IPetEnlistCalls() = default;

    // Whether an owned hero uses the soul stone.
    virtual bool checkSoulStonePetSummoned(int nStoneId) = 0;
};

// Where the cards find them. Each is borrowed: its owner sets it and clears it (null) before it goes.
// Without one a card logs what it could not ask and shows the neutral answer (false, 0).
class GoodsCardLinks
{
public:
    static IGoodsInfoBoard* infoBoard();
    static IBackpackCalls* backpack();
    static IEquipCalls* equip();
    static IPetEnlistCalls* petEnlist();
    static void setInfoBoard(IGoodsInfoBoard* pBoard);
    static void setBackpack(IBackpackCalls* pCalls);
    static void setEquip(IEquipCalls* pCalls);
    static void setPetEnlist(IPetEnlistCalls* pCalls);
};

#endif
