#ifndef GAMEMODULE_GAMELOGIN_VIEW_PLATFORMVIEW_H
#define GAMEMODULE_GAMELOGIN_VIEW_PLATFORMVIEW_H

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

// The account form of the game's own account platform: user name and password, pre-filled from the last
// login, and a login button that hands them to the login module. The channel buttons are hidden. The
// password is passed on and never written to the log.
class PlatformView : public CCAutoUILayer
{
public:
    static const char* const kLayoutFile;
    // The setting whose value fills the password field.
    static const char* const kPasswordSetting;

    // False when the layout lacks a widget the view needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void setTouchEnable(bool bEnable);

    void loginSendMsg(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void onSelectUserText(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void onSelectPassText(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void btnAccountEnter(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void btnAccountManager(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // The channel buttons this client does not offer.
    void qqLoginSend(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void weixinLoginSend(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void vistorLoginSend(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void registerCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

private:
    cocos2d::ui::Button* m_pBtnLogin = nullptr;
    cocos2d::ui::Button* m_pBtnTourist = nullptr;
    cocos2d::ui::Button* m_pBtnQQ = nullptr;
    cocos2d::ui::Button* m_pBtnWeixin = nullptr;
    cocos2d::ui::Button* m_pBtnVistor = nullptr;
    cocos2d::ui::Button* m_pAccountManager = nullptr;
    cocos2d::ui::Button* m_pAccountEnter = nullptr;
    cocos2d::ui::Widget* m_pBoxLogin = nullptr;
    cocos2d::ui::TextField* m_pUserName = nullptr;
    cocos2d::ui::TextField* m_pPassword = nullptr;
    cocos2d::ui::Label* m_pLab_versions = nullptr;
};

#endif
