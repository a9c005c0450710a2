#ifndef ENGINE_GUI_UITEXTFIELD_H
#define ENGINE_GUI_UITEXTFIELD_H

// A text input widget. A release on it attaches it to the keyboard; typed text beyond the maximum length
// (UTF-8 characters, when enabled) is dropped. Attach, detach, insert and delete are reported to one
// listener as they happen.

#include "UIWidget.h"

NS_CC_BEGIN

class CCTextFieldTTF;

namespace ui {

enum TextFiledEventType
{
    TEXTFIELD_EVENT_ATTACH_WITH_IME,
    TEXTFIELD_EVENT_DETACH_WITH_IME,
    TEXTFIELD_EVENT_INSERT_TEXT,
    TEXTFIELD_EVENT_DELETE_BACKWARD,
};

typedef void (CCObject::*SEL_TextFieldEvent)(CCObject*, TextFiledEventType);
#define textfieldeventselector(_SELECTOR) (cocos2d::ui::SEL_TextFieldEvent)(&_SELECTOR)

class UICCTextField;

class TextField : public Widget
{
public:
    TextField();
    virtual ~TextField();

    static TextField* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    // Cut to the maximum length when it is enabled.
    void setText(const std::string& text);
    const char* getStringValue();
    void setPlaceHolder(const std::string& value);
    const char* getPlaceHolder();
    void setFontSize(int size);
    void setFontName(const std::string& name);
    // A touch area of this size around the anchor replaces the widget's rectangle for hit tests.
    void setTouchSize(const CCSize& size);
    const CCSize& getTouchSize() const { return m_touchSize; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return m_bMaxLengthEnabled; }
    void setMaxLength(int length);
    int getMaxLength() const { return m_nMaxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_bPasswordEnabled; }
    // The first character stands for every typed character while the password mode is on.
    void setPasswordStyleText(const char* styleText);
    const std::string& getPasswordStyleText() const { return m_strPasswordStyleText; }

    void attachWithIME();
    // Detaches from the keyboard.
    void didNotSelectSelf();

    // Not retained.
    void addEventListenerTextField(CCObject* target, SEL_TextFieldEvent selector);

    virtual bool hitTest(const CCPoint& worldPoint) override;
    virtual CCNode* getVirtualRenderer() override;
    // [H] The field that takes the keyboard input.
    CCTextFieldTTF* getTextFieldRenderer();

protected:
    friend class UICCTextField;

    virtual CCSize getVirtualRendererSize() const override;
    virtual void onSizeChanged() override;
    virtual void releaseUpEvent() override;
    // The field's text changed or it was attached or detached.
    void onFieldEvent(TextFiledEventType type);
    // The text as the maximum length allows it.
    std::string limitText(const std::string& text, size_t charsAlready) const;

    UICCTextField* m_pFieldRenderer;
    CCSize m_touchSize;
    bool m_bUseTouchArea;
    bool m_bMaxLengthEnabled;
    int m_nMaxLength;
    bool m_bPasswordEnabled;
    std::string m_strPasswordStyleText;
    CCObject* m_pTextFieldEventListener;
    SEL_TextFieldEvent m_pfnTextFieldEventSelector;
};

}  // namespace ui

NS_CC_END

#endif
