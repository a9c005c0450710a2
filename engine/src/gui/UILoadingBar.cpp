/*
 * Shows one image twice, as a dim track over the full width and as a bar reduced to the percent.
 * Both renderers get the same file, scale-9 mode, cap insets and flip, and differ in tone and
 * width. Changes of percent, direction and size end in layoutBar, which works from
 * m_fullTextureRect and m_size and not from the bar's present state, so repeated calls give the
 * same result.
 */
#include "UILoadingBar.h"

#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "ccCreateHelpers.h"

#include <algorithm>

NS_CC_BEGIN

namespace ui {

namespace {

// The track's share of the bar's colour: dark enough that the fill stands out, light enough to show on a
// dark board.
const float kTrackTone = 0.3f;

}  // namespace

LoadingBar::LoadingBar() : m_nPercent(100), m_eDirection(LoadingBarTypeLeft) {}

LoadingBar::~LoadingBar() {}

LoadingBar* LoadingBar::create()
{
    LoadingBar* pBar = new LoadingBar();
    return ccAutoreleaseOrDelete(pBar, pBar->init());
}

bool LoadingBar::init()
{
    m_track.attach(this, -2);
    m_bar.attach(this, -1);
    return Widget::init();
}

std::string LoadingBar::getDescription() const
{
    return "LoadingBar";
}

void LoadingBar::loadTexture(const char* texture, TextureResType texType)
{
    m_track.load(texture, texType);
    m_bar.load(texture, texType);
    CCSprite* pSprite = m_bar.getSprite();
    // The uncropped rectangle is kept because layoutBar shrinks the sprite's own: cropping that
    // one to 50 percent twice would leave a quarter.
    m_fullTextureRect = pSprite ? pSprite->getTextureRect() : CCRectZero;
    refreshRenderers();
}

void LoadingBar::setPercent(int percent)
{
    // Keeps the fraction in layoutBar between 0 and 1.
    m_nPercent = std::max(0, std::min(100, percent));
    layoutBar();
}

void LoadingBar::setDirection(LoadingBarType direction)
{
    m_eDirection = direction;
    // The mirroring depends on the direction as well as on m_bFlipX, so it is renewed here.
    updateRendererFlip();
    layoutBar();
}

void LoadingBar::setScale9Enabled(bool enabled)
{
    if (m_bar.isScale9Enabled() == enabled) return;
    m_track.setScale9Enabled(enabled);
    m_bar.setScale9Enabled(enabled);
    lockCustomSizeForScale9(enabled);
    refreshRenderers();
}

void LoadingBar::setCapInsets(const CCRect& capInsets)
{
    m_track.setCapInsets(capInsets);
    m_bar.setCapInsets(capInsets);
}

void LoadingBar::updateRendererFlip()
{
    // The image mirrors when the bar grows from the right.
    const bool flipX = m_bFlipX != (m_eDirection == LoadingBarTypeRight);
    // A flipped widget that grows from the right is not mirrored, as the two flips cancel out.
    m_track.setFlip(flipX, m_bFlipY);
    m_bar.setFlip(flipX, m_bFlipY);
}

ccColor3B LoadingBar::trackTone(const ccColor3B& colour)
{
    // The casts drop the fraction: 255 becomes 76.
    const ccColor3B dark = {static_cast<GLubyte>(colour.r * kTrackTone), static_cast<GLubyte>(colour.g * kTrackTone),
                            static_cast<GLubyte>(colour.b * kTrackTone)};
    return dark;
}

void LoadingBar::updateRendererColor()
{
    Widget::updateRendererColor();
    // getVirtualRenderer names the bar's node, so the track gets its own darker colour here.
    if (CCNode* pTrack = m_track.getNode()) pTrack->setColor(trackTone(getColor()));
}

void LoadingBar::updateRendererOpacity()
{
    Widget::updateRendererOpacity();
    if (CCNode* pTrack = m_track.getNode()) pTrack->setOpacity(getOpacity());
}

void LoadingBar::onSizeChanged()
{
    Widget::onSizeChanged();
    layoutBar();
}

void LoadingBar::layoutBar()
{
    m_track.layout(m_size, m_bIgnoreSize);
    CCNode* pRenderer = m_bar.getNode();
    if (!pRenderer) return;
    const float fraction = static_cast<float>(m_nPercent) / 100.0f;
    if (extension::CCScale9Sprite* pScale9 = dynamic_cast<extension::CCScale9Sprite*>(pRenderer)) {
        // A scale-9 image is resized, not cropped: a 200 wide widget at 25 percent gets a 50 wide
        // bar. The fit below is given m_size as both content and target, so it has no difference
        // to stretch over.
        pScale9->setPreferredSize(CCSize(m_size.width * fraction, m_size.height));
        fitRendererToWidget(pRenderer, m_size, m_size, true);
    } else {
        CCSprite* pSprite = m_bar.getSprite();
        if (m_bar.isLoaded()) {
            CCRect shown = m_fullTextureRect;
            shown.size.width *= fraction;
            // The rotated flag is passed on, or a frame stored turned in its atlas would be read
            // as upright.
            pSprite->setTextureRect(shown, pSprite->isTextureRectRotated(), shown.size);
        }
        fitRendererToWidget(pRenderer, m_bar.getTextureSize(), m_size, m_bIgnoreSize);
    }
    const bool fromLeft = m_eDirection == LoadingBarTypeLeft;
    // Set after the fit so that these values stay. The starting edge is fixed and the other one
    // moves: from the right, a 50 wide bar in a 200 wide widget covers 150 to 200.
    pRenderer->setAnchorPoint(CCPoint(fromLeft ? 0.0f : 1.0f, 0.5f));
    pRenderer->setPosition(CCPoint(fromLeft ? 0.0f : m_size.width, m_size.height / 2));
}

}  // namespace ui

NS_CC_END
