#ifndef GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class ShopExchangeBuyPage;
class ShopExchangeUIBoard;
class ShopMstBuyTipBoard;
class ShopMstGoodsElementVo;
class ShopMstMainView;
class ShopRefreshTipBoard;
class ShopStarMainView;

// The shops window: the mystical shops (the space shop of the gold-monster tower, the dark shop of the
// home screen) with their purchase and refresh boards, made when the scene loads the window; and the
// opener of the exchange shops, their count page and the star shop, each a board of its own.
class MallShopPanel : public FramePanel
{
public:
    ~MallShopPanel() override;

    void openShopGoldMst();
    void openDardShop();
    void openShopStarBuyBoard();
    // Opens a new exchange shop of that kind; the tower module keeps the tab and kind its rows are read by.
    void openShopExchangeWithTab(int nTab, int nExchangeType);
    // Opens the count page of an exchange offer.
    void openExchangeBuyBoard(int nExchangeId);
    void openShopMstBuyBoard(ShopMstGoodsElementVo* pOffer);
    void openShopRefreshTipBoard();

    virtual int getShopMstType() const { return m_nShopMstType; }
    virtual void setShopMstType(int nType) { m_nShopMstType = nType; }

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override;

    void playOnEnterUIAction();
    void playResBarFadeAction();

    ShopMstMainView* getShopMstMainView() const { return m_pShopMstMainView; }
    ShopMstBuyTipBoard* getBuyTipBoard() const { return m_pBuyTipBoard; }
    ShopRefreshTipBoard* getRefreshTipBoard() const { return m_pRefreshTipBoard; }
    ShopExchangeUIBoard* getExchangeBoard() const { return m_pExchangeBoard; }
    ShopExchangeBuyPage* getExchangeBuyPage() const { return m_pExchangeBuyPage; }
    ShopStarMainView* getStarView() const { return m_pStarView; }

private:
    void openMystical(int nShopType);
    void releaseBoards();
    static void loadShopSheet();

    int m_nShopMstType = 0;
    ShopMstMainView* m_pShopMstMainView = nullptr;
    ShopMstBuyTipBoard* m_pBuyTipBoard = nullptr;
    ShopRefreshTipBoard* m_pRefreshTipBoard = nullptr;
    ShopExchangeUIBoard* m_pExchangeBoard = nullptr;
    ShopExchangeBuyPage* m_pExchangeBuyPage = nullptr;
    ShopStarMainView* m_pStarView = nullptr;
};

#endif
