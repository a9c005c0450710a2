/*
 * Joins a widget to a keyboard field that holds the real text. Setters go down to the field and
 * then call updateSize, since the drawn text may have a new size; keyboard events come back up
 * through report to onFieldEvent and on to the listener. The length limit is applied in limitText
 * for both set and typed text, while the password style changes just what is shown. The widget
 * retains the field, and the field keeps a plain pointer back that the destructor clears.
 */
#include "UITextField.h"

#include "CCKeepAlive.h"
#include "CCTextFieldTTF.h"
#include "UIImageRenderer.h"
#include "ccCreateHelpers.h"
#include "ccUTF8.h"

#include <algorithm>

NS_CC_BEGIN

namespace ui {

namespace {

const float kFieldFontSize = 20.0f;

// The first count UTF-8 characters of text, counted as the field counts them (a broken byte is one).
std::string utf8Prefix(const std::string& text, size_t count)
{
    size_t bytes = 0;
    size_t chars = 0;
    for (const CCUtf8Char& ch : ccUtf8Decode(text)) {
        // The test comes before the bytes are added, so the character after the last wanted one is
        // left out. For a, é, b and a count of 2 the result is 1 + 2 = 3 bytes; a shorter text is
        // returned whole.
        if (chars++ == count) break;
        bytes += ch.byteLength;
    }
    return text.substr(0, bytes);
}

}  // namespace

// The keyboard field of a TextField: reports to it and shows the password style while asked to.
class UICCTextField : public CCTextFieldTTF
{
public:
    static UICCTextField* create(TextField* pOwner)
    {
        UICCTextField* pField = new UICCTextField(pOwner);
        return ccAutoreleaseOrDelete(pField, pField->initWithPlaceHolder("", "", kFieldFontSize));
    }

    // The owner is going: nothing is reported any more.
    void forgetOwner() { m_pOwner = NULL; }

    // The base call stores the real text; the mask then goes straight to CCLabelTTF, past
    // CCTextFieldTTF, so the stored text is not replaced by it. Empty text returns early and
    // leaves what the base shows, such as the placeholder.
    virtual void setString(const char* text) override
    {
        CCTextFieldTTF::setString(text);
        if (!m_pOwner || !m_pOwner->m_bPasswordEnabled || m_strInputText.empty()) return;
        // One character of the style is used for each character typed: a style of *# shows abc as
        // ***.
        const std::string style = utf8Prefix(m_pOwner->m_strPasswordStyleText, 1);
        std::string shown;
        for (int i = 0; i < m_nCharCount; ++i) shown += style;
        CCLabelTTF::setString(shown.c_str());
    }

    // Works on a copy, as setString would otherwise read from the string it is overwriting.
    void refreshShownText() { setString(std::string(m_strInputText).c_str()); }

protected:
    virtual void didAttachWithIME() override { report(TEXTFIELD_EVENT_ATTACH_WITH_IME); }
    virtual void didDetachWithIME() override { report(TEXTFIELD_EVENT_DETACH_WITH_IME); }

    virtual void insertText(const char* text, int len) override
    {
        if (!text || len <= 0 || !m_pOwner) return;
        std::string typed(text, static_cast<size_t>(len));
        const size_t newline = typed.find('\n');
        // Only the part before the first newline is held to the limit; the newline and what
        // follows are put back so that the base still sees the end of input. With a limit of 5 and
        // 3 characters present, abcd plus a newline becomes ab plus the newline.
        const std::string line = typed.substr(0, newline);
        const std::string rest = newline == std::string::npos ? "" : typed.substr(newline);
        typed = m_pOwner->limitText(line, static_cast<size_t>(m_nCharCount)) + rest;
        const std::string before = m_strInputText;
        // A newline detaches, and the detach listener may drop the owner and with it this field.
        CCKeepAlive keep(this);
        CCTextFieldTTF::insertText(typed.c_str(), static_cast<int>(typed.size()));
        // Input that the limit cut to nothing leaves the text as it was and is not reported.
        if (m_strInputText != before) report(TEXTFIELD_EVENT_INSERT_TEXT);
    }

    virtual void deleteBackward() override
    {
        const std::string before = m_strInputText;
        CCTextFieldTTF::deleteBackward();
        // Deleting in an empty field changes nothing, so no event is sent.
        if (m_strInputText != before) report(TEXTFIELD_EVENT_DELETE_BACKWARD);
    }

private:
    explicit UICCTextField(TextField* pOwner) : m_pOwner(pOwner) {}
    void report(TextFiledEventType type)
    {
        if (m_pOwner) m_pOwner->onFieldEvent(type);
    }

    TextField* m_pOwner;
};

TextField::TextField()
    : m_pFieldRenderer(NULL),
      m_bUseTouchArea(false),
      m_bMaxLengthEnabled(false),
      m_nMaxLength(10),
      m_bPasswordEnabled(false),
      m_strPasswordStyleText("*"),
      m_pTextFieldEventListener(NULL),
      m_pfnTextFieldEventSelector(NULL)
{
}

TextField::~TextField()
{
    if (m_pFieldRenderer) {
        // The owner is forgotten first, because detaching reports an event that would otherwise
        // reach a widget being destroyed. The release comes last, as detaching still needs the
        // field.
        m_pFieldRenderer->forgetOwner();
        m_pFieldRenderer->detachWithIME();
        m_pFieldRenderer->release();
    }
}

TextField* TextField::create()
{
    TextField* pField = new TextField();
    return ccAutoreleaseOrDelete(pField, pField->init());
}

bool TextField::init()
{
    m_pFieldRenderer = UICCTextField::create(this);
    if (!m_pFieldRenderer) return false;
    // The field comes autoreleased from create; this reference keeps it valid until the
    // destructor.
    m_pFieldRenderer->retain();
    addRendererNode(m_pFieldRenderer);
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::string TextField::getDescription() const
{
    return "TextField";
}

std::string TextField::limitText(const std::string& text, size_t charsAlready) const
{
    if (!m_bMaxLengthEnabled) return text;
    // A negative maximum counts as 0, which the cast to size_t would turn into a huge limit.
    const size_t maxLength = static_cast<size_t>(std::max(m_nMaxLength, 0));
    // The comparison guards the unsigned subtraction: with a maximum of 5 and 7 characters present
    // the room is 0, not a wrapped number.
    return utf8Prefix(text, maxLength > charsAlready ? maxLength - charsAlready : 0);
}

void TextField::setText(const std::string& text)
{
    m_pFieldRenderer->setString(limitText(text, 0).c_str());
    updateSize();
}

const char* TextField::getStringValue()
{
    return m_pFieldRenderer->getString();
}

void TextField::setPlaceHolder(const std::string& value)
{
    m_pFieldRenderer->setPlaceHolder(value.c_str());
    // Sets the stored text again, so the label shows the mask or the placeholder as the present
    // state requires.
    m_pFieldRenderer->refreshShownText();
    updateSize();
}

const char* TextField::getPlaceHolder()
{
    return m_pFieldRenderer->getPlaceHolder();
}

void TextField::setFontSize(int size)
{
    m_pFieldRenderer->setFontSize(static_cast<float>(size));
    updateSize();
}

void TextField::setFontName(const std::string& name)
{
    m_pFieldRenderer->setFontName(name.c_str());
    updateSize();
}

void TextField::setTouchSize(const CCSize& size)
{
    m_bUseTouchArea = true;
    m_touchSize = size;
}

void TextField::setMaxLengthEnabled(bool enabled)
{
    m_bMaxLengthEnabled = enabled;
    // Applies the limit to the text already there. Turning the limit off later does not bring back
    // what was cut.
    setText(getStringValue());
}

void TextField::setMaxLength(int length)
{
    m_nMaxLength = length;
    // With a limit of 3, hello becomes hel. While the limit is disabled the text passes through
    // unchanged.
    setText(getStringValue());
}

void TextField::setPasswordEnabled(bool enabled)
{
    m_bPasswordEnabled = enabled;
    m_pFieldRenderer->refreshShownText();
    updateSize();
}

void TextField::setPasswordStyleText(const char* styleText)
{
    // An empty style would make typed text invisible, so the former one is kept.
    if (!styleText || !*styleText) return;
    m_strPasswordStyleText = styleText;
    m_pFieldRenderer->refreshShownText();
    updateSize();
}

void TextField::attachWithIME()
{
    m_pFieldRenderer->attachWithIME();
}

void TextField::didNotSelectSelf()
{
    m_pFieldRenderer->detachWithIME();
}

void TextField::addEventListenerTextField(CCObject* target, SEL_TextFieldEvent selector)
{
    m_pTextFieldEventListener = target;
    m_pfnTextFieldEventSelector = selector;
}

void TextField::onFieldEvent(TextFiledEventType type)
{
    // The size is renewed before the listener runs, so it sees the widget as it now is. The
    // listener call stays last, since it may drop the widget.
    if (type == TEXTFIELD_EVENT_INSERT_TEXT || type == TEXTFIELD_EVENT_DELETE_BACKWARD) updateSize();
    if (m_pTextFieldEventListener && m_pfnTextFieldEventSelector) {
        (m_pTextFieldEventListener->*m_pfnTextFieldEventSelector)(this, type);
    }
}

void TextField::releaseUpEvent()
{
    Widget::releaseUpEvent();
    attachWithIME();
}

bool TextField::hitTest(const CCPoint& worldPoint)
{
    if (!m_bUseTouchArea) return Widget::hitTest(worldPoint);
    const CCPoint local = convertToNodeSpace(worldPoint);
    const CCPoint& anchor = getAnchorPointInPoints();
    // Lays the touch area around the widget's anchor point, in the same proportion. A widget of
    // 100 x 20 anchored at its middle has the anchor at (50, 10); a touch size of 200 x 40 then
    // covers x from -50 to 150 and y from -10 to 30.
    const CCRect area(anchor.x - m_touchSize.width * m_obAnchorPoint.x,
                      anchor.y - m_touchSize.height * m_obAnchorPoint.y, m_touchSize.width,
                      m_touchSize.height);
    return area.containsPoint(local);
}

CCNode* TextField::getVirtualRenderer()
{
    return m_pFieldRenderer;
}

CCTextFieldTTF* TextField::getTextFieldRenderer()
{
    return m_pFieldRenderer;
}

CCSize TextField::getVirtualRendererSize() const
{
    // The field is NULL until init has made it, and the size may be asked for before that.
    return m_pFieldRenderer ? m_pFieldRenderer->getContentSize() : CCSizeZero;
}

void TextField::onSizeChanged()
{
    Widget::onSizeChanged();
    if (m_pFieldRenderer)
        fitRendererToWidget(m_pFieldRenderer, m_pFieldRenderer->getContentSize(), m_size, m_bIgnoreSize);
}

}  // namespace ui

NS_CC_END
