#ifndef GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_MALLSHOPPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class ShopMstBuyTipBoard;
class ShopMstGoodsElementVo;
class ShopMstMainView;
class ShopRefreshTipBoard;

// The shops window: the mystical shops (the space shop of the gold-monster tower, the dark shop of the
// home screen) with their purchase and refresh boards, made when the scene loads the window. The star
// and exchange shops open the bare window until their screens come.
class MallShopPanel : public FramePanel
{
public:
    ~MallShopPanel() override;

    void openShopGoldMst();
    void openDardShop();
    void openShopStarBuyBoard();
    // Opens the window on the exchange shop of that tab and exchange type.
    void openShopExchangeWithTab(int nTab, int nExchangeType);
    void openShopMstBuyBoard(ShopMstGoodsElementVo* pOffer);
    void openShopRefreshTipBoard();

    virtual int getShopMstType() const { return m_nShopMstType; }
    virtual void setShopMstType(int nType) { m_nShopMstType = nType; }
    int getExchangeTab() const { return m_nExchangeTab; }
    int getExchangeType() const { return m_nExchangeType; }

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override;

    void playOnEnterUIAction();
    void playResBarFadeAction();

    ShopMstMainView* getShopMstMainView() const { return m_pShopMstMainView; }
    ShopMstBuyTipBoard* getBuyTipBoard() const { return m_pBuyTipBoard; }
    ShopRefreshTipBoard* getRefreshTipBoard() const { return m_pRefreshTipBoard; }

private:
    void openMystical(int nShopType);

    int m_nShopMstType = 0;
    // Whether the window shows a mystical shop; the star and exchange shops open it bare for now.
    bool m_bMystical = false;
    int m_nExchangeTab = 0;
    int m_nExchangeType = 0;
    ShopMstMainView* m_pShopMstMainView = nullptr;
    ShopMstBuyTipBoard* m_pBuyTipBoard = nullptr;
    ShopRefreshTipBoard* m_pRefreshTipBoard = nullptr;
};

#endif
