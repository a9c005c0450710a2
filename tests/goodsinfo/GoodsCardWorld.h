#pragma once

#include <string>
#include <vector>

#include "GameUI/GoodsInfo/GoodsCardLinks.h"
#include "cocos2d.h"
#include "testing/Harness.h"

class Goods;
class EquipMo;
class ItemMo;

// Stands in for the goods pop-up, the packages and the equipment sums, writing every call into one log
// so a test reads what happened in which order. Its answers are set per test.
class RecordingCardHost : public IGoodsInfoBoard, public IBackpackCalls, public IEquipCalls, public IPetEnlistCalls
{
public:
    bool checkGoodsIsValue(Goods* pGoods) override;
    void onOpenValueTips(Goods* pGoods) override;
    void onClickSellItem() override;
    void closePage() override;
    bool checkEquipMoByLevel(EquipMo* pEquip) override;
    bool checkEquipMoByVocation(EquipMo* pEquip) override;
    bool checkEquipMoDressed(EquipMo* pEquip) override;
    bool checkEquipMoStarLevelMax(EquipMo* pEquip) override;
    bool checkGoodsNotOutofDate(Goods* pGoods) override;
    int getCmpPower() override;
    int getBaseAttrOffsetByAttrkey(int nKey, int nValue) override;

    void reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId) override;
    void reqUndressEquip(long long llPieceId) override;
    void useItem(int nPackageType, int nGridIndex, int nCount) override;
    void pickGoods(int nPackageType, int nGridIndex) override;
    void sellGoods(int nPackageType, Goods* pGoods, int nCount) override;
    void openUseItemGroupBoard() override;
    void openEquipCtrl(EquipMo* pEquip, int nEnterType) override;

    int getEquipUpgradeOffsetValue(int nBase, int nLevel, int nFromStar, int nToStar) override;
    int getEquipRefineOffsetValue(int nBase, int nFromLevel, int nToLevel) override;
    bool checkSoulStonePetSummoned(int nStoneId) override;

    // Only the calls that act (not the questions), in order.
    std::vector<std::string> calls;
    bool valuable = false;
    bool levelFits = true;
    bool vocationFits = true;
    bool vocationAsked = false;
    bool starMax = false;
    bool notOutOfDate = true;
    int cmpPower = 0;
    // Per key: the compared piece's value; comparing while any is set.
    std::vector<std::pair<int, int>> comparedValues;
    int upgradePerStar = 0;
    int refinePerLevel = 0;
    std::vector<int> summonedStones;
};

// The shipped resources and tables, the goods pop-up's component layout and sheets, a running scene
// under a touch route, and the recording host set as the cards' links.
class GoodsCardWorld
{
public:
    explicit GoodsCardWorld(cocos2d::testing::Harness& harness);
    ~GoodsCardWorld();

    cocos2d::CCNode* getRoot() const { return m_pRoot; }
    RecordingCardHost& host() { return m_host; }

    static ItemMo* item(int nBaseId, int nCount, int nExpire = 0);
    static EquipMo* equip(int nBaseId, int nStar, int nRefine);

private:
    cocos2d::CCNode* m_pRoot;
    RecordingCardHost m_host;
};

// Every label text (widget labels and engine labels) under the node, depth first in child order, of
// visible nodes only.
std::vector<std::string> visibleTexts(cocos2d::CCNode* pNode);
