#ifndef GAMEMODULE_GAMELOGIN_VIEW_LOGINVIEW_H
#define GAMEMODULE_GAMELOGIN_VIEW_LOGINVIEW_H

#include "GameModule/GameLogin/View/AreaLabels.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class LoginModel;
class NoticeUpdateBoard;

// The first page of the login: the area to be played with its state, the resource version, a pulsing
// enter button and the update notices. Tapping enter logs in (through the channel's account service
// until it has answered, then at the game server); tapping the area opens the server list. The first
// entry in a process starts the channel login by itself.
class LoginView : public CCAutoUILayer, public IUpdateNotice
{
public:
    static const char* const kLayoutFile;
    // The user default holding the number of the area chosen last.
    static const char* const kLastSignKey;

    LoginView();
    ~LoginView() override;

    // False when the layout lacks a widget the view needs.
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onEnter() override;
    void onExit() override;
    virtual void setTouchEnable(bool bEnable);

    void onSelectArea(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void onClickEnter(cocos2d::ui::Button* pButton);
    // The channel's account login, on the login platform 0.
    void enterByIOSPlatform();
    // Shows the area and remembers it as the last one chosen.
    void setLastLoginData(LoginModel* pArea);

    void pushUpdateNotice(NoticeElement* pElement) override;

    LoginModel* getLastLoginData() const { return m_pArea; }
    const AreaLabels& getAreaLabels() const { return m_labels; }
    NoticeUpdateBoard* getNoticeBoard() const { return m_pNoticeBoard; }

    // Whether the next entry of a login view starts the channel login: once per process.
    static bool getAutoLogin() { return s_bAutoLogin; }
    static void setAutoLogin(bool bAutoLogin) { s_bAutoLogin = bAutoLogin; }

private:
    static bool s_bAutoLogin;

    AreaLabels m_labels;
    cocos2d::ui::Widget* m_pAreaTouch = nullptr;
    cocos2d::ui::Button* m_pBtn_enter = nullptr;
    cocos2d::ui::Label* m_pLab_versions = nullptr;
    LoginModel* m_pArea = nullptr;
    NoticeUpdateBoard* m_pNoticeBoard = nullptr;
    bool m_bNoticeListener = false;
};

// The area chosen last ("LastSign"); 1 when none was chosen yet.
int lastSignArea();

#endif
