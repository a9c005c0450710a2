#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFO_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_GOODSINFO_GOODSINFO_H

#include "CoreUI/UIBoard.h"

class Goods;

// The goods detail pop-up. Its pages and buttons come with the goods card board; until then it remembers
// what it was asked to show and opens as an empty board.
class GoodsInfoBoard : public UIBoard
{
public:
    // Pages without buttons, as links and other players' goods show them.
    static constexpr int kPageItemCard = 3;
    static constexpr int kPageEquipCard = 4;

    ~GoodsInfoBoard() override;

    // Shows the goods (and the one compared with it, may be null) on a page. A second open of the page
    // that already shows goods of the same base id does nothing.
    void openWithPage(int nPage, Goods* pGoods, Goods* pCompare);

    int getPage() const { return m_nPage; }
    Goods* getGoods() const { return m_pGoods; }
    Goods* getCompareGoods() const { return m_pCompare; }

private:
    int m_nPage = -1;
    // Both retained while shown.
    Goods* m_pGoods = nullptr;
    Goods* m_pCompare = nullptr;
};

#endif
