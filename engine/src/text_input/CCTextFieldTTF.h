#ifndef ENGINE_TEXT_INPUT_CCTEXTFIELDTTF_H
#define ENGINE_TEXT_INPUT_CCTEXTFIELDTTF_H

// A label that takes keyboard text. While the text is empty the placeholder is shown and gives the size.

#include "CCIMEDelegate.h"
#include "CCLabelTTF.h"

#include <string>

NS_CC_BEGIN

class CCTextFieldTTF;

// Each answer true refuses; the defaults allow.
class CCTextFieldDelegate
{
public:
    virtual ~CCTextFieldDelegate() {}
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }
    virtual bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int nLen)
    {
        CC_UNUSED_PARAM(sender);
        CC_UNUSED_PARAM(text);
        CC_UNUSED_PARAM(nLen);
        return false;
    }
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* delText, int nLen)
    {
        CC_UNUSED_PARAM(sender);
        CC_UNUSED_PARAM(delText);
        CC_UNUSED_PARAM(nLen);
        return false;
    }
    virtual bool onDraw(CCTextFieldTTF* sender)
    {
        CC_UNUSED_PARAM(sender);
        return false;
    }
};

class CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate
{
public:
    CCTextFieldTTF();
    virtual ~CCTextFieldTTF();

    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                    CCTextAlignment alignment, const char* fontName,
                                                    float fontSize);
    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                    float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const CCSize& dimensions, CCTextAlignment alignment,
                             const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    // Not retained.
    CCTextFieldDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCTextFieldDelegate* pDelegate) { m_pDelegate = pDelegate; }

    // Attaching opens the keyboard, detaching closes it.
    virtual bool attachWithIME() override;
    virtual bool detachWithIME() override;

    // The typed text, never the placeholder.
    virtual void setString(const char* text) override;
    virtual const char* getString(void) override { return m_strInputText.c_str(); }
    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder(void) { return m_strPlaceHolder.c_str(); }
    virtual const ccColor3B& getColorSpaceHolder() { return m_ColorSpaceHolder; }
    virtual void setColorSpaceHolder(const ccColor3B& color) { m_ColorSpaceHolder = color; }
    // UTF-8 characters of the typed text.
    int getCharCount() const { return m_nCharCount; }
    virtual void setSecureTextEntry(bool value);
    virtual bool isSecureTextEntry() { return m_bSecureTextEntry; }

    virtual void draw() override;

protected:
    virtual bool canAttachWithIME() override;
    virtual void didAttachWithIME() override;
    virtual bool canDetachWithIME() override;
    virtual void didDetachWithIME() override;
    // The text before the first "\n" is offered and appended; a "\n" is then offered alone and detaches.
    virtual void insertText(const char* text, int len) override;
    // Removes the last UTF-8 character.
    virtual void deleteBackward() override;
    virtual const char* getContentText() override { return m_strInputText.c_str(); }

    CCTextFieldDelegate* m_pDelegate;
    int m_nCharCount;
    std::string m_strInputText;
    std::string m_strPlaceHolder;
    ccColor3B m_ColorSpaceHolder;
    bool m_bSecureTextEntry;

private:
    void showText();
};

NS_CC_END

#endif
