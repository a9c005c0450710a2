#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_LEAVEMSG_WRITEMSGBOARD_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_LEAVEMSG_WRITEMSGBOARD_H

#include <string>

#include "GameUI/CommonUI/TipPanel.h"
#include "UITextField.h"
#include "cocos-fwd.h"

// Writes a message on the board of the player whose profile is open: at most 30 characters with their
// count and a preview of the text; confirm sends what was accepted, unchanged, and closes.
class WriteMsgBoard : public TipPanel
{
public:
    static const char* const kLayoutFile;
    static const int kMaxChars = 30;

    static WriteMsgBoard* create();
    void initPanel() override;
    void onOpen() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    virtual long long getPlayerId() const { return m_llPlayerId; }
    virtual void setPlayerId(long long llPlayerId) { m_llPlayerId = llPlayerId; }

    // Every event of the text field: the text cut to 30 characters becomes the content.
    void textFieldContentChangeHandler(cocos2d::CCObject* pSender, cocos2d::ui::TextFiledEventType type);
    void onTouchInputBg(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void changeInputBoxEmpty();

    bool isComplete() const { return m_bComplete; }
    const std::string& getContent() const { return m_strContent; }
    cocos2d::ui::TextField* getTextField() const { return m_pInputContent; }
    cocos2d::ui::Label* getCountLabel() const { return m_pContentLength; }
    cocos2d::CCNode* getPreview() const { return m_pPreview; }

private:
    void setEditorContent(const std::string& strContent);
    void showCount(int nCount);

    bool m_bComplete = false;
    long long m_llPlayerId = 0;
    cocos2d::ui::TextField* m_pInputContent = nullptr;
    cocos2d::ui::Widget* m_pInputBox = nullptr;
    cocos2d::ui::Widget* m_pImgBgInput = nullptr;
    cocos2d::ui::Label* m_pContentLength = nullptr;
    std::string m_strContent;
    cocos2d::CCNode* m_pPreview = nullptr;
};

#endif
