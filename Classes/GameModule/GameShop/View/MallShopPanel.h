#ifndef GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The shops window. Its shops and refreshes come with the shop feature; until then it opens as an empty
// module window that remembers which exchange shop it was asked for.
class MallShopPanel : public FramePanel
{
public:
    // Until the star and dark shops come with the shop feature, both open the empty window.
    void openShopStarBuyBoard() { pushUIBoard(true, nullptr, true, true); }
    void openDardShop() { pushUIBoard(true, nullptr, true, true); }
    // Opens the window on the exchange shop of that tab and exchange type.
    void openShopExchangeWithTab(int nTab, int nExchangeType);

    int getExchangeTab() const { return m_nExchangeTab; }
    int getExchangeType() const { return m_nExchangeType; }

private:
    int m_nExchangeTab = 0;
    int m_nExchangeType = 0;
};

#endif
