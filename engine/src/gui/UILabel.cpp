/*
 * Displays text through a CCLabelTTF and derives the widget's size from it. Setters that can
 * change the measured text end in updateSize; the alignment setters do not. Size changes and
 * presses meet in updateLabelScale, which sets the whole scale anew. The setters use the label
 * without a check, so init must have succeeded first.
 */
#include "UILabel.h"

#include "CCLabelTTF.h"
#include "UIImageRenderer.h"
#include "ccUTF8.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

namespace {

const float kLabelFontSize = 10.0f;
const float kPressedScale = 1.1f;

}  // namespace

Label::Label() : m_pLabelRenderer(NULL), m_bTouchScaleChangeEnabled(false) {}

Label::~Label()
{
    CC_SAFE_RELEASE(m_pLabelRenderer);
}

Label* Label::create()
{
    Label* pLabel = new Label();
    return ccAutoreleaseOrDelete(pLabel, pLabel->init());
}

bool Label::init()
{
    m_pLabelRenderer = CCLabelTTF::create("", "", kLabelFontSize);
    if (!m_pLabelRenderer) return false;
    // create returns an autoreleased label; this reference is the one the destructor releases.
    m_pLabelRenderer->retain();
    addRendererNode(m_pLabelRenderer);
    return Widget::init();
}

std::string Label::getDescription() const
{
    return "Label";
}

void Label::setText(const std::string& text)
{
    m_pLabelRenderer->setString(text.c_str());
    updateSize();
}

const char* Label::getStringValue()
{
    return m_pLabelRenderer->getString();
}

int Label::getStringLength()
{
    return static_cast<int>(ccUtf8Length(m_pLabelRenderer->getString()));
}

void Label::setFontSize(int size)
{
    m_pLabelRenderer->setFontSize(static_cast<float>(size));
    updateSize();
}

void Label::setFontName(const std::string& name)
{
    m_pLabelRenderer->setFontName(name.c_str());
    updateSize();
}

void Label::setTextAreaSize(const CCSize& size)
{
    m_pLabelRenderer->setDimensions(size);
    updateSize();
}

void Label::setTextHorizontalAlignment(CCTextAlignment alignment)
{
    m_pLabelRenderer->setHorizontalAlignment(alignment);
}

void Label::setTextVerticalAlignment(CCVerticalTextAlignment alignment)
{
    m_pLabelRenderer->setVerticalAlignment(alignment);
}

CCNode* Label::getVirtualRenderer()
{
    return m_pLabelRenderer;
}

CCSize Label::getVirtualRendererSize() const
{
    // The label exists only once init has made it, so an earlier query gets a zero size.
    return m_pLabelRenderer ? m_pLabelRenderer->getContentSize() : CCSizeZero;
}

void Label::onSizeChanged()
{
    Widget::onSizeChanged();
    if (!m_pLabelRenderer) return;
    // A resize during a press has to keep the enlarged scale, or new text would snap back to
    // normal size under the finger.
    updateLabelScale(m_bFocus && m_bTouchScaleChangeEnabled ? kPressedScale : 1.0f);
}

void Label::updateLabelScale(float pressedFactor)
{
    // The press factor multiplies the fit: 40x10 text in a custom 80x20 widget has scale 2, and
    // 2.2 while pressed. When the widget follows the text, the scale is the factor alone.
    fitRendererToWidget(m_pLabelRenderer, m_pLabelRenderer->getContentSize(), m_size, m_bIgnoreSize,
                        pressedFactor);
}

void Label::onPressStateChangedToNormal()
{
    if (m_bTouchScaleChangeEnabled) updateLabelScale(1.0f);
}

void Label::onPressStateChangedToPressed()
{
    if (m_bTouchScaleChangeEnabled) updateLabelScale(kPressedScale);
}

void Label::updateRendererFlip()
{
    m_pLabelRenderer->setFlipX(m_bFlipX);
    m_pLabelRenderer->setFlipY(m_bFlipY);
}

}  // namespace ui

NS_CC_END
