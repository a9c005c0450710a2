#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILWRITEBOARD_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILWRITEBOARD_H

#include <string>

#include "GameModule/GameMail/View/CCFriendTable.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/InputUI/KeyboardKeys.h"
#include "GameUI/Component/UIPopList.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "cocos-ext.h"

class CCTextInputBox;
class GameInputBar;
class GameResBar;
class MailElementVo;

// The board on which the player writes a private mail: the friend to send it to, picked from the list,
// the theme from a drop-down list, and at most 50 characters of text with their count. The mail panel
// keeps the board, and the typed text with it, across openings; the receiver is chosen anew each time.
class MailWriteBoard : public CCAutoUILayer,
                       public cocos2d::extension::CCScrollViewDelegate,
                       public IGameMailUIEvent,
                       public IMyFriendTableEvent,
                       public cocos2d::CCTextFieldDelegate,
                       public IUIPopListEvent
{
public:
    static const char* const kLayout;
    static const int kMaxChars = 50;
    static const int kThemeCount = 5;

    ~MailWriteBoard() override;
    // Null when the layout lacks one of the board's widgets.
    CREATE_FUNC(MailWriteBoard);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // The receiver; a player who is no friend (or 0) also empties the typed text.
    void setFriendIdToMail(long long llPlayerId);
    // A new mail (null) or a reply to the mail's sender in the mail's theme.
    void setMailFriendIdToApply(MailElementVo* pMail);
    void sendMail();
    long long getReceiverId() const { return m_llReceiverId; }

    void onUpdateWriteBoardFriendList() override;
    void onUpdateWriteMail() override;
    void onSelectFriend(CCFriendTable* pTable, long long llPlayerId) override;
    void changeUIPopListBtnState(UIPopList*, UIPopListBtnState) override {}
    void clickPopListCallBack();
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}

    bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLength) override;
    bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLength) override;
    void onSelectInputBg(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    CCTextInputBox* getInputBox() const { return m_pInputBoxField; }
    GameInputBar* getInputBar() const { return m_pInputBar; }
    GameResBar* getResBar() const { return m_pResBar; }
    UIPopList* getThemeList() const { return m_pPopList; }
    CCFriendTable* getFriendTable() const { return m_pFriendTable; }
    cocos2d::ui::Label* getCountLabel() const { return m_pContentLength; }
    cocos2d::ui::Label* getFriendCountLabel() const { return m_pFriendCount; }
    const std::string& getEditorContent() const { return m_strEditorContent; }
    // The text node shown in the input area; null while nothing is typed.
    cocos2d::CCNode* getShownText() const { return m_pShownText; }

private:
    bool initUIChildren();
    void initScrollView();
    void initThemePopList();
    void initInputBar();
    void updateEditorText();
    void setEditorContent(const std::string& strContent);
    // Empties the mail's text: the box, its preview, its count and the typing bar.
    void clearText();
    void showCount(const std::string& strText);
    void selectTheme(int nIndex);

    long long m_llReceiverId = 0;
    WIDGET_TABLE((Label, m_pFriendCount, "lb_friend_num"),
                 (Label, m_pContentLength, "lb_content_length"),
                 (TextField, m_pInputName, "tf_friend_name"),
                 (Widget, m_pTextFieldContent, "textfield_content"),
                 (Widget, m_pInputBox, "box_input"),
                 (Widget, m_pImgBgInput, "img_bg_input"),
                 (Widget, m_pInputBarPanel, "input_panel"),
                 (Widget, m_pResPanel, "box_writeboard_respanel"),
                 (Widget, m_pBoxFriendTable, "box_friend_tableview"),
                 (Widget, m_pBoxPopList, "box_pop_list"),
                 (Button, m_pSend, "btn_send_mail"))

private:
    CCFriendTable* m_pFriendTable = nullptr;
    UIPopList* m_pPopList = nullptr;
    cocos2d::CCArray* m_pPopItems = nullptr;
    std::string m_strEditorContent;
    cocos2d::CCNode* m_pShownText = nullptr;
    CCTextInputBox* m_pInputBoxField = nullptr;
    CCSymbolEditor m_editor;
    GameResBar* m_pResBar = nullptr;
    GameInputBar* m_pInputBar = nullptr;
    // Enter on the keyboard sends, as the send button does.
    EnterKey m_enterKey;
    bool m_bListening = false;
};

#endif
