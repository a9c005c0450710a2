/*
 * Draws a button from three face pictures, normal, pressed and disabled, with a text title above
 * them. Loading a picture or a change of press state ends in showImage, which makes one face
 * visible and then reapplies the colours. A missing pressed or disabled face is replaced by the
 * normal one, dimmed while the button is not bright. Size, colour, opacity and flip go to all
 * three faces through m_images, so a face that is hidden now is up to date when it appears. init
 * must have succeeded before the title or face methods are used.
 */
#include "UIButton.h"

#include "CCLabelTTF.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

namespace {

const float kDefaultTitleFontSize = 14.0f;
// The share of its colour a normal face keeps when it stands for the disabled one.
const float kDimmedShare = 0.45f;

}  // namespace

Button::Button()
    : m_pShown(NULL), m_pTitleRenderer(NULL), m_bScale9Enabled(false), m_bPressedActionEnabled(false)
{
}

Button::~Button()
{
    // Gives back the reference taken in init; the pointer is still NULL if init failed to create
    // the label.
    CC_SAFE_RELEASE(m_pTitleRenderer);
}

Button* Button::create()
{
    Button* pButton = new Button();
    return ccAutoreleaseOrDelete(pButton, pButton->init());
}

bool Button::init()
{
    // Below the title, whenever the pictures are loaded.
    m_normal.attach(this, -2);
    m_pressed.attach(this, -2);
    m_disabled.attach(this, -2);
    // The group lets later changes reach the three faces together.
    m_images.add(&m_normal);
    m_images.add(&m_pressed);
    m_images.add(&m_disabled);
    m_pTitleRenderer = CCLabelTTF::create("", "", kDefaultTitleFontSize);
    if (!m_pTitleRenderer) return false;
    // The button's own reference keeps the label alive for the title methods, whatever happens to
    // it in the node tree.
    m_pTitleRenderer->retain();
    // One step above the faces at -2, so the title is drawn over whichever face shows.
    addRendererNode(m_pTitleRenderer, -1);
    m_pShown = &m_normal;
    // Runs once the faces, the title and m_pShown are set, so overrides of this class reached from
    // here find them in place.
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::string Button::getDescription() const
{
    return "Button";
}

void Button::loadTextures(const char* normal, const char* selected, const char* disabled,
                          TextureResType texType)
{
    loadTextureNormal(normal, texType);
    loadTexturePressed(selected, texType);
    loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const char* normal, TextureResType texType)
{
    m_normal.load(normal, texType);
    afterTextureLoaded();
}

void Button::loadTexturePressed(const char* selected, TextureResType texType)
{
    m_pressed.load(selected, texType);
    afterTextureLoaded();
}

void Button::loadTextureDisabled(const char* disabled, TextureResType texType)
{
    m_disabled.load(disabled, texType);
    afterTextureLoaded();
}

void Button::afterTextureLoaded()
{
    refreshRenderers();
    // The load may have left the shown face without a picture, so the choice is made again and can
    // fall back to the normal face.
    showImage(m_pShown);
}

void Button::setScale9Enabled(bool able)
{
    // A repeated call with the same value must not touch the size lock or lay the faces out again.
    if (m_bScale9Enabled == able) return;
    m_bScale9Enabled = able;
    // All three faces switch together, so a press does not change how the picture is stretched.
    for (ImageRenderer* pImage : m_images.images()) pImage->setScale9Enabled(able);
    lockCustomSizeForScale9(able);
    afterTextureLoaded();
}

void Button::setCapInsets(const CCRect& capInsets)
{
    setCapInsetsNormalRenderer(capInsets);
    setCapInsetsPressedRenderer(capInsets);
    setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const CCRect& capInsets)
{
    m_normal.setCapInsets(capInsets);
}

void Button::setCapInsetsPressedRenderer(const CCRect& capInsets)
{
    m_pressed.setCapInsets(capInsets);
}

void Button::setCapInsetsDisabledRenderer(const CCRect& capInsets)
{
    m_disabled.setCapInsets(capInsets);
}

// Title

void Button::setTitleText(const std::string& text)
{
    m_pTitleRenderer->setString(text.c_str());
}

const std::string Button::getTitleText() const
{
    return m_pTitleRenderer->getString();
}

void Button::setTitleColor(const ccColor3B& color)
{
    m_pTitleRenderer->setColor(color);
}

const ccColor3B& Button::getTitleColor() const
{
    return m_pTitleRenderer->getColor();
}

void Button::setTitleFontSize(float size)
{
    m_pTitleRenderer->setFontSize(size);
}

float Button::getTitleFontSize() const
{
    return m_pTitleRenderer->getFontSize();
}

void Button::setTitleFontName(const char* fontName)
{
    m_pTitleRenderer->setFontName(fontName);
}

const char* Button::getTitleFontName() const
{
    return m_pTitleRenderer->getFontName();
}

// Renderers

CCNode* Button::getVirtualRenderer()
{
    return m_pShown ? m_pShown->getNode() : NULL;
}

const std::string& Button::getCurrentTextureName() const
{
    // Names the face in view after any fallback: with no pressed picture this stays the normal
    // name during a press. m_pShown is not tested, so init has to come first.
    return m_pShown->getTextureName();
}

// Shows one face and hides the other two. The normal face is the last resort and is chosen even
// when it has no picture itself.
void Button::showImage(ImageRenderer* pImage)
{
    // A disabled face that is none or the normal face itself: the normal face shows, dimmed (below).
    if (pImage == &m_disabled && pImage->getTextureName() == m_normal.getTextureName()) pImage = &m_normal;
    if (pImage != &m_normal && !pImage->isLoaded()) pImage = &m_normal;
    // Stores the face after the fallbacks, so getVirtualRenderer returns the node that is really
    // visible.
    m_pShown = pImage;
    m_normal.getNode()->setVisible(pImage == &m_normal);
    m_pressed.getNode()->setVisible(pImage == &m_pressed);
    m_disabled.getNode()->setVisible(pImage == &m_disabled);
    // The normal face may still carry the dimmed colour of the disabled look, or may need it now,
    // so colours follow every switch.
    updateRendererColor();
}

void Button::onPressStateChangedToNormal()
{
    showImage(&m_normal);
}

void Button::onPressStateChangedToPressed()
{
    showImage(&m_pressed);
}

void Button::onPressStateChangedToDisabled()
{
    showImage(&m_disabled);
}

void Button::onSizeChanged()
{
    Widget::onSizeChanged();
    m_images.layout(m_size, m_bIgnoreSize);
    // The size can change before init has made the label, hence the test. The title is placed at
    // the middle of the button.
    if (m_pTitleRenderer) m_pTitleRenderer->setPosition(CCPoint(m_size.width / 2, m_size.height / 2));
}

void Button::updateRendererColor()
{
    // Gives every face the full colour first; this also removes earlier dimming once the button is
    // bright again.
    m_images.setColor(getColor());
    // Not bright with no disabled face of its own: the normal face dimmed is the disabled look.
    if (!isBright()) {
        // Has to follow the line above, which would otherwise overwrite it. Each channel keeps
        // 0.45 of its value with the fraction dropped: 255 gives 114.75 and so 114. With a
        // disabled face in view this only touches the hidden normal face.
        const ccColor3B& colour = getColor();
        m_normal.getNode()->setColor(ccc3(static_cast<GLubyte>(colour.r * kDimmedShare),
                                          static_cast<GLubyte>(colour.g * kDimmedShare),
                                          static_cast<GLubyte>(colour.b * kDimmedShare)));
    }
}

void Button::updateRendererOpacity()
{
    m_images.setOpacity(getOpacity());
}

void Button::updateRendererFlip()
{
    m_images.setFlip(m_bFlipX, m_bFlipY);
}

}  // namespace ui

NS_CC_END
