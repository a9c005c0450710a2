#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWDETAILVIEW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWDETAILVIEW_H

#include <memory>
#include <vector>

#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/UICoolDown.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class GameResBar;
class LuckyDrawConfigVo;

// The page of one lottery module: its pictures, the single draw's price (free, key items on the equipment
// module, crystal) with the countdown to the next free draw, the multiple draw's price, up to six hot
// rewards, and the exploit points with the exchange or the key counts. A successful draw opens the result
// view; a refusal shows the server's tip and gives the buttons back.
class LuckDrawDetailView : public CCAutoUILayer,
                           public ILuckDraw,
                           public ILoginEvent,
                           public ITimeComplete,
                           public IUpdateAttribute,
                           public ILuckDrawEvent
{
public:
    // Info requests after a free countdown ends without a grant, 1, 2, 4 and 8 s apart.
    static constexpr int kMaxInfoAsks = 5;

    LuckDrawDetailView();
    ~LuckDrawDetailView() override;

    CREATE_FUNC(LuckDrawDetailView);
    // False (logged) when the layout lacks a widget the page needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnable(bool bEnable);
    void updateAttribuite() override {}
    void backLotteryResult(const LotteryProtocol::LotteryResultVO& result) override;
    void completeCooldownHanler() override;
    void onLuckDraw(bool bAgain) override;

    void setModuleId(int nModuleId) { m_nModuleId = nModuleId; }
    int getModuleId() const { return m_nModuleId; }
    // Fills the draw prices, free state and key counts.
    void setDrawData();
    // The hot rewards shown, by place.
    const std::vector<LuckyDrawConfigVo*>& getShownHotRows() const { return m_hotRows; }
    UICoolDown* getCoolDown() const { return m_pCoolDown; }

private:
    bool bindWidgets();
    void drawOne(cocos2d::ui::Button* pButton);
    void drawTen(cocos2d::ui::Button* pButton);
    void onClickExchange(cocos2d::ui::Button* pButton);
    void onHotTouch(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void listen(bool bOn);
    // Asks the lottery information again while the ended free period is not granted, a few times.
    void askFreeGrant();
    void askFreeGrantAgain() { askFreeGrant(); }
    void setKeyData(bool bFreeNow);
    void setHotData();
    void showHotRows(const std::vector<LuckyDrawConfigVo*>& rows);
    void setImageInfo();
    void setImageAction();
    void enableDrawButtons();

    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pPanelRes = nullptr;
    cocos2d::ui::ImageView* m_pBg = nullptr;
    cocos2d::ui::ImageView* m_pLogo = nullptr;
    cocos2d::ui::Widget* m_pMstBg = nullptr;
    cocos2d::ui::Widget* m_pMstLogo = nullptr;
    cocos2d::ui::ImageView* m_pPublicity = nullptr;
    cocos2d::ui::Widget* m_pCrystal = nullptr;
    cocos2d::ui::Widget* m_pKey = nullptr;
    cocos2d::ui::Widget* m_pPanel_Hots[6] = {};
    UICoolDown* m_pCoolDown = nullptr;
    int m_nLastDrawKind = kLuckDrawSingle;
    bool m_bKeyMode = false;
    bool m_bFreePeriodEnded = false;
    int m_nInfoAsks = 0;
    cocos2d::ui::Widget* m_pExchangePanel = nullptr;
    cocos2d::ui::Widget* m_pKeyPanel = nullptr;
    cocos2d::ui::Widget* m_pFreeTime = nullptr;
    cocos2d::ui::Widget* m_pFreeLabel = nullptr;
    cocos2d::ui::Label* m_pDrawText = nullptr;
    cocos2d::ui::Label* m_pBtnTenText = nullptr;
    cocos2d::ui::Label* m_pPriceOne = nullptr;
    cocos2d::ui::Label* m_pPriceTen = nullptr;
    cocos2d::ui::Label* m_pExploit = nullptr;
    cocos2d::ui::Label* m_pKeyCount = nullptr;
    cocos2d::ui::Label* m_pKeyCost = nullptr;
    cocos2d::ui::Button* m_pBtnOne = nullptr;
    cocos2d::ui::Button* m_pBtnTen = nullptr;
    cocos2d::ui::Button* m_pBtn_exchange = nullptr;
    int m_nModuleId = 1;
    bool m_bListening = false;
    std::vector<LuckyDrawConfigVo*> m_hotRows;
    // Lets an info reply that outlives the page find it gone.
    std::shared_ptr<LuckDrawDetailView*> m_pSelf;
};

#endif
