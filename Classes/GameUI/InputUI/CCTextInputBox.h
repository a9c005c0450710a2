#ifndef GAMEUI_INPUTUI_CCTEXTINPUTBOX_H
#define GAMEUI_INPUTUI_CCTEXTINPUTBOX_H

#include "cocos2d.h"

class CCClippedNode;

// An in-place text field in a clipped box that opens the keyboard when tapped. A text longer than
// the box runs out to the left, so its end stays visible.
class CCTextInputBox : public cocos2d::CCNode
{
public:
    CCTextInputBox();

    // Autoreleased; the parent owns it.
    static CCTextInputBox* textFieldWithPlaceHolder(const cocos2d::CCSize& size, const char* pszPlaceHolder,
                                                    const char* pszFontName, float fFontSize,
                                                    cocos2d::CCTextAlignment alignment);
    bool initTextInputBox(const cocos2d::CCSize& size, const char* pszPlaceHolder, const char* pszFontName,
                          float fFontSize, cocos2d::CCTextAlignment alignment);

    void setBoxSize(const cocos2d::CCSize& size);
    // The holder as wide as the box or the text, whichever is wider, its right edge at the box's.
    void updateInputBoxSize();

    void setString(const char* pszText);
    const char* getString();
    bool attachWithIME();
    bool detachWithIME();
    // Not retained.
    void setDelegate(cocos2d::CCTextFieldDelegate* pDelegate);
    cocos2d::CCTextFieldTTF* getTextfield() const { return m_pTextField; }

    virtual void onEnter() override;
    virtual void onExit() override;
    // Typing changes the text without telling the box; the holder follows before each draw.
    virtual void visit() override;
    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    CCClippedNode* m_pClip;
    cocos2d::CCNode* m_pHolder;
    cocos2d::CCTextFieldTTF* m_pTextField;
};

#endif
