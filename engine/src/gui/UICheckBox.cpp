/*
 * Draws a two-state box from five image layers and decides which of them are visible. Press-state
 * callbacks, image loads and selection changes all end in showLook, which works out visibility
 * afresh from m_eLook and m_bSelected. Colour, opacity, flips and size go through m_images to the
 * hidden layers too, so a layer already looks right when it is revealed. init must run first,
 * because attach creates the nodes that showLook dereferences.
 */
#include "UICheckBox.h"

#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

namespace {

// getShownCrossName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoImage;

}  // namespace

CheckBox::CheckBox()
    : m_eLook(kLookNormal),
      m_bSelected(false),
      m_pSelectedStateEventListener(NULL),
      m_pfnSelectedStateEventSelector(NULL)
{
}

CheckBox::~CheckBox() {}

CheckBox* CheckBox::create()
{
    CheckBox* pBox = new CheckBox();
    return ccAutoreleaseOrDelete(pBox, pBox->init());
}

bool CheckBox::init()
{
    // The layers get their nodes and join m_images before Widget::init, so an override that runs
    // from then on finds them in place.
    m_backGround.attach(this, -1);
    m_backGroundSelected.attach(this, -1);
    m_backGroundDisabled.attach(this, -1);
    m_frontCross.attach(this, -1);
    m_frontCrossDisabled.attach(this, -1);
    ImageRenderer* images[] = {&m_backGround, &m_backGroundSelected, &m_backGroundDisabled, &m_frontCross,
                               &m_frontCrossDisabled};
    for (ImageRenderer* pImage : images) m_images.add(pImage);
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    showLook(kLookNormal);
    return true;
}

std::string CheckBox::getDescription() const
{
    return "CheckBox";
}

void CheckBox::loadTextures(const char* backGround, const char* backGroundSelected, const char* cross,
                            const char* backGroundDisabled, const char* frontCrossDisabled,
                            TextureResType texType)
{
    loadTextureBackGround(backGround, texType);
    loadTextureBackGroundSelected(backGroundSelected, texType);
    loadTextureFrontCross(cross, texType);
    loadTextureBackGroundDisabled(backGroundDisabled, texType);
    loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

void CheckBox::loadTextureBackGround(const char* backGround, TextureResType texType)
{
    loadImage(m_backGround, backGround, texType);
}

void CheckBox::loadTextureBackGroundSelected(const char* backGroundSelected, TextureResType texType)
{
    loadImage(m_backGroundSelected, backGroundSelected, texType);
}

void CheckBox::loadTextureFrontCross(const char* cross, TextureResType texType)
{
    loadImage(m_frontCross, cross, texType);
}

void CheckBox::loadTextureBackGroundDisabled(const char* backGroundDisabled, TextureResType texType)
{
    loadImage(m_backGroundDisabled, backGroundDisabled, texType);
}

void CheckBox::loadTextureFrontCrossDisabled(const char* frontCrossDisabled, TextureResType texType)
{
    loadImage(m_frontCrossDisabled, frontCrossDisabled, texType);
}

void CheckBox::loadImage(ImageRenderer& image, const char* name, TextureResType texType)
{
    // A rebuilt node copies the visibility of the one it replaces, so a layer hidden for want of
    // an image stays hidden until showLook chooses again. Loading the selected background during a
    // press, for example, switches to it at once.
    image.load(name, texType);
    refreshRenderers();
    showLook(m_eLook);
}

void CheckBox::setSelectedState(bool selected)
{
    m_bSelected = selected;
    showLook(m_eLook);
}

void CheckBox::addEventListenerCheckBox(CCObject* target, SEL_SelectedStateEvent selector)
{
    m_pSelectedStateEventListener = target;
    m_pfnSelectedStateEventSelector = selector;
}

void CheckBox::releaseUpEvent()
{
    Widget::releaseUpEvent();
    // The flag flips before the event goes out, so a handler that calls getSelectedState reads the
    // new value: from false, a release stores true and sends SELECTED.
    setSelectedState(!m_bSelected);
    sendSelectedEvent(m_bSelected ? CHECKBOX_STATE_EVENT_SELECTED : CHECKBOX_STATE_EVENT_UNSELECTED);
}

void CheckBox::sendSelectedEvent(CheckBoxEventType type)
{
    // Both the target and the selector must be set. A target that is destroyed before the box has
    // to be replaced first, for instance by registering NULL.
    if (m_pSelectedStateEventListener && m_pfnSelectedStateEventSelector) {
        (m_pSelectedStateEventListener->*m_pfnSelectedStateEventSelector)(this, type);
    }
}

// Looks

ImageRenderer* CheckBox::shownBackGround()
{
    // isLoaded is false after a failed load as well as before the first one, so both cases fall
    // back to the normal background.
    if (m_eLook == kLookPressed && m_backGroundSelected.isLoaded()) return &m_backGroundSelected;
    if (m_eLook == kLookDisabled && m_backGroundDisabled.isLoaded()) return &m_backGroundDisabled;
    return &m_backGround;
}

ImageRenderer* CheckBox::shownCross()
{
    // NULL means no cross at all. There is no pressed cross, so a pressed box keeps the normal
    // one.
    if (!m_bSelected) return NULL;
    if (m_eLook == kLookDisabled && m_frontCrossDisabled.isLoaded()) return &m_frontCrossDisabled;
    return &m_frontCross;
}

void CheckBox::showLook(LookState look)
{
    m_eLook = look;
    ImageRenderer* pBackGround = shownBackGround();
    ImageRenderer* pCross = shownCross();
    for (ImageRenderer* pImage : m_images.images()) {
        // With a selected box in the disabled look and only the disabled background loaded besides
        // the normal images, m_backGroundDisabled and m_frontCross show and the other three hide.
        // A NULL pCross matches no layer.
        pImage->getNode()->setVisible(pImage == pBackGround || pImage == pCross);
    }
}

const std::string& CheckBox::getShownBackGroundName() const
{
    return const_cast<CheckBox*>(this)->shownBackGround()->getTextureName();
}

const std::string& CheckBox::getShownCrossName() const
{
    ImageRenderer* pCross = const_cast<CheckBox*>(this)->shownCross();
    return pCross ? pCross->getTextureName() : kNoImage;
}

void CheckBox::onPressStateChangedToNormal()
{
    showLook(kLookNormal);
}

void CheckBox::onPressStateChangedToPressed()
{
    showLook(kLookPressed);
}

void CheckBox::onPressStateChangedToDisabled()
{
    showLook(kLookDisabled);
}

void CheckBox::onSizeChanged()
{
    Widget::onSizeChanged();
    // With a custom size each loaded layer is stretched by its own texture size: at 80x80 a 40x40
    // background scales by 2 and a 20x20 cross by 4, so both fill the box.
    m_images.layout(m_size, m_bIgnoreSize);
}

void CheckBox::updateRendererColor()
{
    m_images.setColor(getColor());
}

void CheckBox::updateRendererOpacity()
{
    m_images.setOpacity(getOpacity());
}

void CheckBox::updateRendererFlip()
{
    m_images.setFlip(m_bFlipX, m_bFlipY);
}

}  // namespace ui

NS_CC_END
