#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFO_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFO_H

#include <map>

#include "CoreUI/BoardRoutes.h"
#include "CoreUI/FocusedPageGroup.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsCardBackpack.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "GameUI/GoodsInfo/GoodsCardLinks.h"

class EquipMo;
class Goods;
class GoodsInfoCmpBox;
class GoodsInfoEquipBox;
class GoodsInfoEquipBoxForChat;
class GoodsInfoItemBox;
class GoodsInfoItemBoxForChat;

// The pop-up that shows the card of any goods from any screen. A piece of the player's asked for on the
// equipment page is set beside the piece the current unit wears in its slot, when it wears one there.
class GoodsInfoBoard : public TipPanel, public IPageGroup, public IGoodsInfoBoard
{
public:
    // The pages, as the goods card's route names them.
    static constexpr int kPageItem = GoodsCardPage::kItem;
    static constexpr int kPageEquip = GoodsCardPage::kEquip;
    static constexpr int kPageCompare = GoodsCardPage::kCompare;
    static constexpr int kPageItemCard = GoodsCardPage::kItemCard;
    static constexpr int kPageEquipCard = GoodsCardPage::kEquipCard;

    GoodsInfoBoard();
    ~GoodsInfoBoard() override;

    bool init() override;
    void initShowStyle() override;
    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    // The shown page takes the touches; the board's own switching is not needed.
    void doEnable() override {}
    void doDisable() override {}

    // Shows the goods on a page; the second goods is not used. The page already showing goods of the same
    // base id is left as it is.
    void openWithPage(int nPage, Goods* pGoods, Goods* pUnused);

    void onPageGroupClose(PageGroup* pGroup) override;
    void closePage() override;
    void onClickSellItem() override;
    void onOpenValueTips(Goods* pGoods) override;
    int getCmpPower() override { return m_nCmpPower; }
    virtual void setCmpPower(int nPower) { m_nCmpPower = nPower; }
    int getBaseAttrOffsetByAttrkey(int nKey, int nValue) override;

    bool checkEquipMoDressed(EquipMo* pEquip) override;
    bool checkEquipMoStarLevelMax(EquipMo* pEquip) override;
    bool checkEquipMoByLevel(EquipMo* pEquip) override;
    bool checkEquipMoByVocation(EquipMo* pEquip) override;
    bool checkGoodsNotOutofDate(Goods* pGoods) override;
    bool checkGoodsIsValue(Goods* pGoods) override;

    int getPage() const { return m_nPage; }
    Goods* getGoods() const { return m_pGoods; }
    // Borrowed from the worn-equipment package while the comparison shows.
    Goods* getCompareGoods() const { return m_pCmpGoods; }
    FocusedPageGroup& getPageGroup() { return m_pageGroup; }

private:
    bool checkSameGoodsBaseId(Goods* pGoods) const;
    void openCmpPage();
    // The piece of the record's slot worn by the unit the role store points at; null when none.
    EquipMo* getEquipMoWithSameType(Goods* pGoods) const;
    void storeCmpDataMap();
    void forgetComparison();
    void initPageGroup();

    FocusedPageGroup m_pageGroup;
    GoodsInfoCmpBox* m_pCmpBox = nullptr;
    GoodsInfoItemBox* m_pItemBox = nullptr;
    GoodsInfoEquipBox* m_pEquipBox = nullptr;
    GoodsInfoItemBoxForChat* m_pItemBoxForChat = nullptr;
    GoodsInfoEquipBoxForChat* m_pEquipBoxForChat = nullptr;
    int m_nPage = 0;
    // Retained while held.
    Goods* m_pGoods = nullptr;
    Goods* m_pCmpGoods = nullptr;
    // The compared piece's value of each base attribute of its record, without its gems.
    std::map<int, int> m_cmpAttrs;
    int m_nCmpPower = 0;
    // Set while the page group closes the board.
    bool m_bClosingPage = false;
    GoodsCardBackpack m_backpackCalls;
};

#endif
