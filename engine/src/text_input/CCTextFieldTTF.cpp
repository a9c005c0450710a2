/*
 * Turns keyboard input into the text of a label. The dispatcher calls insertText and
 * deleteBackward on the attached field; both offer the change to the field's delegate, where true
 * refuses, and then go through setString. That call stores the typed text, counts its characters
 * and lets showText choose what the label displays. The typed text and the displayed text are
 * therefore separate: getString and getContentText return the typed one, even while a placeholder
 * or bullets are on screen.
 */
#include "CCTextFieldTTF.h"

#include "CCEGLView.h"
#include "CCIMEDispatcher.h"
#include "CCKeepAlive.h"
#include "ccCreateHelpers.h"
#include "ccUTF8.h"

NS_CC_BEGIN

namespace {

const char* const kSecureBullet = "\xE2\x97\x8F";  // U+25CF

}  // namespace

CCTextFieldTTF::CCTextFieldTTF()
    : m_pDelegate(NULL), m_nCharCount(0), m_ColorSpaceHolder(ccGRAY), m_bSecureTextEntry(false)
{
}

CCTextFieldTTF::~CCTextFieldTTF() {}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                         CCTextAlignment alignment, const char* fontName,
                                                         float fontSize)
{
    CCTextFieldTTF* pField = new CCTextFieldTTF();
    return ccAutoreleaseOrDelete(
        pField, pField->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize));
}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                         float fontSize)
{
    CCTextFieldTTF* pField = new CCTextFieldTTF();
    return ccAutoreleaseOrDelete(pField, pField->initWithPlaceHolder(placeholder, fontName, fontSize));
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                         CCTextAlignment alignment, const char* fontName, float fontSize)
{
    // A NULL placeholder becomes an empty one. It is stored before the label is set up, so a
    // setString made during that setup already finds it.
    m_strPlaceHolder = placeholder ? placeholder : "";
    return initWithString("", fontName, fontSize, dimensions, alignment);
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize)
{
    m_strPlaceHolder = placeholder ? placeholder : "";
    return initWithString("", fontName, fontSize);
}

bool CCTextFieldTTF::attachWithIME()
{
    const bool bAttached = CCIMEDelegate::attachWithIME();
    if (bAttached) CCEGLView::sharedOpenGLView()->setIMEKeyboardState(true);
    return bAttached;
}

bool CCTextFieldTTF::detachWithIME()
{
    const bool bDetached = CCIMEDelegate::detachWithIME();
    if (bDetached) CCEGLView::sharedOpenGLView()->setIMEKeyboardState(false);
    return bDetached;
}

bool CCTextFieldTTF::canAttachWithIME()
{
    // The delegate's true means no, hence the negation; a field without a delegate agrees.
    return !(m_pDelegate && m_pDelegate->onTextFieldAttachWithIME(this));
}

void CCTextFieldTTF::didAttachWithIME() {}

bool CCTextFieldTTF::canDetachWithIME()
{
    return !(m_pDelegate && m_pDelegate->onTextFieldDetachWithIME(this));
}

// Empty on purpose for the keyboard: when another field takes over, the dispatcher calls only this
// hook, so the keyboard is not closed between the two.
void CCTextFieldTTF::didDetachWithIME() {}

void CCTextFieldTTF::insertText(const char* text, int len)
{
    if (!text || len <= 0) return;
    // Copied by length, as the text need not end in a zero byte. Everything from the first newline
    // on is cut: "ab\ncd" leaves "ab", and "cd" is dropped.
    std::string inserted(text, static_cast<size_t>(len));
    const size_t newline = inserted.find('\n');
    if (newline != std::string::npos) inserted.erase(newline);

    // The delegate may drop the last reference to the field while it is offered the text (Enter closing
    // a chat box): kept alive to the end.
    CCKeepAlive keep(this);
    const bool refused =
        !inserted.empty() && m_pDelegate &&
        m_pDelegate->onTextFieldInsertText(this, inserted.c_str(), static_cast<int>(inserted.size()));
    if (!inserted.empty() && !refused) setString((m_strInputText + inserted).c_str());
    // Refused text also cancels the newline, so the field stays attached. For a lone "\n" nothing
    // is inserted and the delegate is asked just once, about the newline; detaching then still
    // asks canDetachWithIME.
    if (!refused && newline != std::string::npos &&
        !(m_pDelegate && m_pDelegate->onTextFieldInsertText(this, "\n", 1))) {
        detachWithIME();
    }
}

void CCTextFieldTTF::deleteBackward()
{
    const size_t deleteLength = ccUtf8LastCharLength(m_strInputText);
    if (deleteLength == 0) return;
    // Byte offset at which the last character starts: "aé" has 3 bytes, the last character takes
    // 2, so keep is 1 and the delegate is offered "é".
    const size_t keep = m_strInputText.size() - deleteLength;
    // The delegate may drop the last reference to the field (erasing the last character closes a box).
    CCKeepAlive alive(this);
    // The offered pointer leads into m_strInputText itself, so it holds only until the field's
    // text changes.
    if (!(m_pDelegate && m_pDelegate->onTextFieldDeleteBackward(this, m_strInputText.c_str() + keep,
                                                                static_cast<int>(deleteLength)))) {
        setString(m_strInputText.substr(0, keep).c_str());
    }
}

void CCTextFieldTTF::setString(const char* text)
{
    m_strInputText = text ? text : "";
    // Counted before showText, which draws as many bullets as this count says.
    m_nCharCount = static_cast<int>(ccUtf8Length(m_strInputText));
    showText();
}

void CCTextFieldTTF::setPlaceHolder(const char* text)
{
    m_strPlaceHolder = text ? text : "";
    showText();
}

void CCTextFieldTTF::setSecureTextEntry(bool value)
{
    m_bSecureTextEntry = value;
    showText();
}

// Calls the label's setString by its qualified name: the field's own override would store the
// placeholder or the bullets as typed text and call showText again without end.
void CCTextFieldTTF::showText()
{
    if (m_strInputText.empty()) {
        CCLabelTTF::setString(m_strPlaceHolder.c_str());
        return;
    }
    if (!m_bSecureTextEntry) {
        CCLabelTTF::setString(m_strInputText.c_str());
        return;
    }
    std::string bullets;
    // One bullet per character, not per byte: "aé" gives two bullets.
    for (int i = 0; i < m_nCharCount; ++i) {
        bullets += kSecureBullet;
    }
    CCLabelTTF::setString(bullets.c_str());
}

void CCTextFieldTTF::draw()
{
    // True from the delegate means it has drawn the field, and the label's own drawing is skipped.
    if (m_pDelegate && m_pDelegate->onDraw(this)) return;
    CCLabelTTF::draw();
}

NS_CC_END
