#ifndef GAMEUI_COMMONUI_FRAMEPANEL_H
#define GAMEUI_COMMONUI_FRAMEPANEL_H

#include "CoreUI/UIBoard.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

// The full-screen module board every feature window derives from. Around the feature's content it
// draws the shared frame: the scene background with a dark strip along the top, the module title at
// the top left (touching it closes the window), a return button and a cross button. The pieces are
// built on every scene load and belong to the board's layers; the pointers only find them again.
class FramePanel : public UIBoard
{
public:
    FramePanel();

    virtual void initSingleton();
    virtual void initPanel();
    // The content layer at the lower-left corner of the 960 x 640 base area.
    void initPosition();
    virtual void initShowStyle();
    // The third flag has no effect.
    void setShowStyle(bool bButtons, bool bBackground, bool bThird);
    virtual void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    virtual void onCloseButton(cocos2d::CCObject* pSender);
    void _onCrossButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // Tells the tutorial, then closes like the return button.
    virtual void onCrossButton(cocos2d::CCObject* pSender);
    virtual void displayBg();
    void displayFrame();
    void displayCloseBtn();
    // With no name the title image stays empty.
    void displayModuleName();
    // The title image's name, none at first; kept, not copied.
    virtual const char* getModeuleName();
    virtual void setModeuleName(const char* pszName);
    void displayCrossBtn();

    void onSceneLoad() override;
    void onSceneUnload() override;

    cocos2d::ui::Button* getCrossBtn() const { return m_pCrossBtn; }
    cocos2d::ui::Button* getReturnBtn() const { return m_pReturnBtn; }
    cocos2d::ui::ImageView* getTitleImage() const { return m_pTitleImage; }
    cocos2d::CCNode* getBgNode() const { return m_pBgNode; }

protected:
    // The return button of a module board whose layout closes with "Animation1": the pressed picture while
    // held; on release the close sound, the animation, the interaction lock and the selector 0.4 s later,
    // which ends with finishAnimatedClose.
    void closeAfterAnimation(cocos2d::ui::TouchEventType type, cocos2d::SEL_SCHEDULE onClose);
    // Gives the interaction lock back and closes the board.
    void finishAnimatedClose();
    // The tutorial's hooks of the cross button, which every window posts before it closes.
    void postCrossHooks();

    cocos2d::ui::Button* m_pCrossBtn = nullptr;
    cocos2d::ui::Button* m_pReturnBtn = nullptr;
    cocos2d::ui::ImageView* m_pTitleImage = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;

private:
    const char* m_pszModuleName = nullptr;
};

#endif
