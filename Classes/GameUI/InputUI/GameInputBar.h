#ifndef GAMEUI_INPUTUI_GAMEINPUTBAR_H
#define GAMEUI_INPUTUI_GAMEINPUTBAR_H

#include "Common/Notify.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class TouchRouteNode;

// Told which button of the input bar was pressed.
class IUpdateInputText
{
public:
    virtual ~IUpdateInputText() {}
    virtual void onClickCancel() {}
    virtual void onClickConfirm() {}
};

// The bar shown above the keyboard while the player types: a copy of the text with its length limit,
// and cancel and confirm buttons reported to the listeners. Either button ends the typing: after its
// listeners (a name box takes back its name on cancel), a keyboard still up closes, the text kept. Shown, it lies over the screen outside its
// board's area, where the board's outside-touch check would take a tap away (or close the board): so it
// hears touches from the dispatcher ahead of the screen, and a touch on it is its own alone.
class GameInputBar : public CCWidgetLayer
{
public:
    static const char* const kLayoutFile;

    GameInputBar();
    ~GameInputBar();

    // In the pool before init, so a bar whose layout is broken goes with it, whatever init does.
    static GameInputBar* create() { return createReleasedOnFailure(new GameInputBar()); }
    virtual bool init() override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    // The strip across the window, the field as wide, the buttons after it.
    void setFrameSize();
    void onClickCancel(cocos2d::ui::Button* pButton);
    void onClickConfirm(cocos2d::ui::Button* pButton);

    // The field applies its own length limit.
    void setInputText(const char* pszText);
    void setTextMaxSize(int nMaxSize);
    cocos2d::ui::TextField* getTextField() const { return m_pInputText; }
    // Hidden, the buttons take no touches.
    void setBarVisible(bool bVisible);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    NotifyContainer<IUpdateInputText> listeners;

private:
    // Heard from the dispatcher while the bar is shown on a running screen.
    void updateTouchRegistration();
    // Shown, and the board it lies on takes touches.
    bool isTakingTouches();

    cocos2d::ui::Widget* m_pBg;
    cocos2d::ui::Widget* m_pInputField;
    cocos2d::ui::TextField* m_pInputText;
    cocos2d::ui::Button* m_pBtnCancel;
    cocos2d::ui::Button* m_pBtnConfirm;
    // Hands the bar's touches to its widgets.
    TouchRouteNode* m_pRoute;
    bool m_bTouchRegistered;
};

#endif
