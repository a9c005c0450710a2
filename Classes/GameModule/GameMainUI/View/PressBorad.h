#ifndef GAMEMODULE_GAMEMAINUI_VIEW_PRESSBORAD_H
#define GAMEMODULE_GAMEMAINUI_VIEW_PRESSBORAD_H

#include "SharedModule/GameLogin/LoginEvents.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "cocos-ext.h"

class GameResBar;

// The gold press: gold for crystals a few times a day, as many presses as the VIP level allows. Shows the
// gold of one press, the price of the next and the presses left; the button buys, and a success plays the
// press's animation and refreshes the board. A press with too few crystals, or with none left while a
// higher VIP level exists, leads to the recharge panel instead. The day's press count is the login
// manager's levy count.
class PressBorad : public FramePanel, private ILoginEvent
{
public:
    PressBorad();
    ~PressBorad() override;

    void onEnter() override;
    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type) override;

    void onGetLevySuccess() override;
    virtual bool getIsPressOpened() const { return m_bIsPressOpened; }
    virtual void setIsPressOpened(bool bOpened) { m_bIsPressOpened = bOpened; }
    using UIBoard::pushUIBoard;
    // A board already pushed is closed first, so the press always comes up fresh.
    virtual void pushUIBoard(bool bAnimate, cocos2d::CCCallFunc* pCallFunc, bool bFlag);

    void initButtons(CCWidgetLayer* pLayer);
    void updateData();
    void onSubmit(cocos2d::ui::Button* pButton);
    void overSuccessArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType type,
                             const char* pszMovementId);

    cocos2d::ui::Label* getLabelCrystalCount() const { return m_Label_crystalCount; }
    cocos2d::ui::Label* getLabelGold() const { return m_Label_gold; }
    cocos2d::ui::Label* getLabelCount() const { return m_Label_count; }
    cocos2d::ui::Label* getLabelMessage() const { return m_label_message; }
    cocos2d::ui::Button* getSubmitButton() const { return m_Btn_submit; }
    GameResBar* getResBar() const { return m_pResBar; }
    cocos2d::extension::CCArmature* getPressArmature() const { return m_pArmature; }
    bool isPushed() const { return m_bPushed; }

private:
    // The price of the next press, when the levy count, the price rows and the formulas allow one.
    bool priceNextPress(int nLevyCount, int& nPrice) const;
    void playArmature(const char* pszMovement);
    void clearWidgets();

    bool m_bIsPressOpened = false;
    cocos2d::ui::Widget* m_Panel_gold = nullptr;
    cocos2d::ui::Label* m_Label_crystalCount = nullptr;
    cocos2d::ui::Label* m_Label_gold = nullptr;
    cocos2d::ui::Label* m_Label_count = nullptr;
    cocos2d::ui::Label* m_label_message = nullptr;
    cocos2d::ui::Widget* m_pPress_res = nullptr;
    cocos2d::ui::Button* m_Btn_submit = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::extension::CCArmature* m_pArmature = nullptr;
    int m_nPrice = 0;
    bool m_bPushed = false;
    // The login module the board listens to, so it leaves that one and no later one.
    class LoginManager* m_pLogin = nullptr;
};

#endif
