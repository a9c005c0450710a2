#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENASLOGANBOARD_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENASLOGANBOARD_H

#include <string>

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "GameUI/InputUI/KeyboardKeys.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class CCTextInputBox;
class CCWidgetLayer;
class GameInputBar;

// The arena slogan editor: the keyboard-backed box with a running count out of 20 characters, the bar
// above the keyboard, and confirm, which sends the box's text to the arena module (stored when the
// server confirms it). Built once by its opener and kept for later opens.
class ArenaSloganBoard : public FloatTouchBoard, public cocos2d::CCTextFieldDelegate
{
public:
    static const int kMaxChars = 20;

    ~ArenaSloganBoard() override;

    // False when the layout lacks one of the board's widgets.
    bool init() override;
    void onOpen() override;
    void onClose() override;
    void playActionEndCallBack() override;

    bool onTextFieldAttachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldDetachWithIME(cocos2d::CCTextFieldTTF* pSender) override;
    bool onTextFieldInsertText(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLength) override;
    bool onTextFieldDeleteBackward(cocos2d::CCTextFieldTTF* pSender, const char* pszText, int nLength) override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onCancel(cocos2d::ui::Button* pButton);
    void onConfirm(cocos2d::ui::Button* pButton);

    CCTextInputBox* getInputBox() const { return m_pInputBox; }
    cocos2d::ui::Label* getCountLabel() const { return m_pContentLength; }
    GameInputBar* getInputBar() const { return m_pInputBar; }

private:
    // The editor's text into the bar and the box, and the count label from it.
    void updateEditorText();
    void setCountLabel(const std::string& strText);

    CCTextInputBox* m_pInputBox = nullptr;
    // Enter on the keyboard confirms the slogan, as the board's confirm does.
    EnterKey m_enterKey;
    CCSymbolEditor m_editor;
    cocos2d::ui::Widget* m_pInputTextField = nullptr;
    cocos2d::ui::Label* m_pContentLength = nullptr;
    std::string m_strEditorText;
    cocos2d::ui::Widget* m_pInputBarPanel = nullptr;
    GameInputBar* m_pInputBar = nullptr;
};

#endif
