/*
 * Keeps a label's content size equal to the size its text measures. The longer create overloads
 * pass through the six-argument initWithString, which stores the settings and then calls
 * setString. Changing the string, font name, font size or dimensions ends in updateTexture, which
 * measures again; stroke, shadow and fill colour are only stored and marked as a drawn change.
 */
#include "CCLabelTTF.h"

#include "CCTextMetrics.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

const char* const kDefaultFontName = "Helvetica";
const float kDefaultFontSize = 12;

}  // namespace

CCLabelTTF::CCLabelTTF()
    : m_strFontName(kDefaultFontName),
      m_fFontSize(kDefaultFontSize),
      m_hAlignment(kCCTextAlignmentCenter),
      m_vAlignment(kCCVerticalTextAlignmentTop),
      m_bStrokeEnabled(false),
      m_strokeColor(ccWHITE),
      m_fStrokeSize(0),
      m_bShadowEnabled(false),
      m_fShadowOpacity(0),
      m_fShadowBlur(0),
      m_fillColor(ccWHITE)
{
}

CCLabelTTF::~CCLabelTTF() {}

CCLabelTTF* CCLabelTTF::create()
{
    CCLabelTTF* pLabel = new CCLabelTTF();
    return ccAutoreleaseOrDelete(pLabel, pLabel->init());
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize)
{
    // Centres the text, whereas initWithString with the same three arguments aligns it left.
    return create(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter,
                  kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment)
{
    return create(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment,
                               CCVerticalTextAlignment vAlignment)
{
    CCLabelTTF* pLabel = new CCLabelTTF();
    return ccAutoreleaseOrDelete(
        pLabel, pLabel->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool CCLabelTTF::init()
{
    // Goes through the three-argument overload, so a label from create() ends up left-aligned,
    // replacing the centre alignment set by the constructor.
    return initWithString("", kDefaultFontName, kDefaultFontSize);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize)
{
    return initWithString(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft,
                          kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment hAlignment)
{
    return initWithString(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment hAlignment,
                                CCVerticalTextAlignment vAlignment)
{
    // The sprite must be set up first because setString below resizes it; on failure the label's
    // own fields keep their constructor values.
    if (!CCSprite::init()) return false;
    // NULL selects the default font here, while setFontName stores NULL as an empty name.
    m_strFontName = fontName ? fontName : kDefaultFontName;
    m_fFontSize = fontSize;
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // Must come last, since measuring reads the font size and dimensions stored above. With the
    // default metrics, "Hi" at size 12 without dimensions becomes 2 x 6 = 12 wide and round(14.4)
    // = 14 high.
    setString(string);
    return true;
}

void CCLabelTTF::setString(const char* label)
{
    markDrawnChange();
    // NULL counts as empty text, so m_string can be measured without a check.
    m_string = label ? label : "";
    updateTexture();
}

const char* CCLabelTTF::getString(void)
{
    // Points into m_string, so the next setString may invalidate it.
    return m_string.c_str();
}

void CCLabelTTF::setFontName(const char* fontName)
{
    markDrawnChange();
    // The name is not passed to the measuring call, so a new font name leaves the size as it was.
    m_strFontName = fontName ? fontName : "";
    updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize)
{
    markDrawnChange();
    m_fFontSize = fontSize;
    updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dim)
{
    markDrawnChange();
    // A width above 0 wraps the text and fixes the label's width; a width of 0 leaves lines
    // unwrapped and the height of dim without effect.
    m_tDimensions = dim;
    updateTexture();
}

void CCLabelTTF::enableStroke(const ccColor3B& strokeColor, float strokeSize, bool mustUpdateTexture)
{
    // Effects take no part in the measured size, so marking the change is enough and the content
    // size stays.
    markDrawnChange();
    CC_UNUSED_PARAM(mustUpdateTexture);
    m_bStrokeEnabled = true;
    m_strokeColor = strokeColor;
    m_fStrokeSize = strokeSize;
}

void CCLabelTTF::disableStroke(bool mustUpdateTexture)
{
    markDrawnChange();
    CC_UNUSED_PARAM(mustUpdateTexture);
    // Colour and size keep their last values, so the getters still report them after disabling.
    m_bStrokeEnabled = false;
}

void CCLabelTTF::enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur,
                              bool mustUpdateTexture)
{
    markDrawnChange();
    CC_UNUSED_PARAM(mustUpdateTexture);
    m_bShadowEnabled = true;
    m_shadowOffset = shadowOffset;
    m_fShadowOpacity = shadowOpacity;
    m_fShadowBlur = shadowBlur;
}

void CCLabelTTF::disableShadow(bool mustUpdateTexture)
{
    markDrawnChange();
    CC_UNUSED_PARAM(mustUpdateTexture);
    m_bShadowEnabled = false;
}

void CCLabelTTF::setFontFillColor(const ccColor3B& tintColor, bool mustUpdateTexture)
{
    markDrawnChange();
    CC_UNUSED_PARAM(mustUpdateTexture);
    m_fillColor = tintColor;
}

std::vector<std::string> CCLabelTTF::getLines() const
{
    // Uses the same inputs as updateTexture, so the number of lines agrees with a height that was
    // derived from the text.
    return ccTextLines(m_string, m_fFontSize, m_tDimensions.width);
}

void CCLabelTTF::updateTexture()
{
    markDrawnChange();
    const CCSize size = ccMeasureText(m_string, m_fFontSize, m_tDimensions);
    // The rectangle starts at the origin and serves only to carry the measured size to the sprite.
    setTextureRect(CCRect(0, 0, size.width, size.height));
}

NS_CC_END
