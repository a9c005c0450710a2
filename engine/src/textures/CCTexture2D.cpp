#include "CCTexture2D.h"

#include "CCFileUtils.h"
#include "CCImageHeader.h"
#include "CCSingletonRegistry.h"
#include "CCTexturePixels.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

NS_CC_BEGIN

namespace {

CCTexture2DPixelFormat g_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
// The picture each texture holds and whether its pixels are decoded, beside the class so that what the
// renderer asks of it is no part of every file that includes a texture. Textures live on the main thread.
struct TexturePicture
{
    unsigned long long serial;
    bool decoded;
};

std::unordered_map<const CCTexture2D*, TexturePicture>& texturePictures()
{
    static std::unordered_map<const CCTexture2D*, TexturePicture> s_pictures;
    return s_pictures;
}

// The window's digest asks for the picture of every texture it paints, every frame: recent answers are
// kept by the texture's address in a small table in front of the map (whose look-ups, missing the
// caches, had been a tenth of a digest), and every change of the map changes its entry too.
struct RecentPicture
{
    const CCTexture2D* texture;
    TexturePicture picture;
};
const std::size_t kRecentPictures = 256;
RecentPicture s_recentPictures[kRecentPictures] = {};

RecentPicture& recentPicture(const CCTexture2D* texture)
{
    return s_recentPictures[(reinterpret_cast<std::uintptr_t>(texture) >> 4) % kRecentPictures];
}

void setPicture(const CCTexture2D* texture, const TexturePicture& picture)
{
    texturePictures()[texture] = picture;
    recentPicture(texture) = {texture, picture};
}

// A new picture in the texture: another serial, not decoded.
void newPicture(const CCTexture2D* texture)
{
    static unsigned long long s_ullLastSerial = 0;
    setPicture(texture, {++s_ullLastSerial, false});
}

// The texture's picture; serial 0 for a texture that is gone.
TexturePicture pictureOf(const CCTexture2D* texture)
{
    RecentPicture& recent = recentPicture(texture);
    if (recent.texture == texture) return recent.picture;
    const auto found = texturePictures().find(texture);
    if (found == texturePictures().end()) return {0, false};
    recent = {texture, found->second};
    return found->second;
}

void resetDefaultAlphaPixelFormat()
{
    g_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
}

}  // namespace

CCTexture2D::CCTexture2D()
    : m_uPixelsWide(0),
      m_uPixelsHigh(0),
      m_ePixelFormat(g_defaultAlphaPixelFormat),
      m_bAntiAlias(true)
{
    newPicture(this);
}

CCTexture2D::~CCTexture2D()
{
    texturePictures().erase(this);
    RecentPicture& recent = recentPicture(this);
    if (recent.texture == this) recent.texture = nullptr;
}

bool CCTexture2D::initWithImageFile(const std::string& fullPath)
{
    std::string bytes;
    if (!CCFileUtils::sharedFileUtils()->getFileContents(fullPath, bytes)) return false;
    // Set up again, a texture that may have been painted looks otherwise; a new one was never painted.
    const bool setUpBefore = m_uPixelsWide || m_uPixelsHigh || !m_strFilePath.empty();
    m_strFilePath = fullPath;
    m_ePixelFormat = g_defaultAlphaPixelFormat;
    if (setUpBefore) ++s_ullLookChanges;
    unsigned int wide = 0;
    unsigned int high = 0;
    if (!readImageHeaderSize(bytes, wide, high)) {
        CCLOG("cocos2d: CCTexture2D: unknown or broken image header in %s", fullPath.c_str());
        wide = 0;
        high = 0;
    }
    setSize(wide, high);
    return true;
}

CCTexturePixels* CCTexture2D::getPixels()
{
    if (!m_pPixels) {
        m_pPixels.reset(new CCTexturePixels(m_strFilePath, m_uPixelsWide, m_uPixelsHigh));
        setPicture(this, {pictureOf(this).serial, true});
    }
    return m_pPixels.get();
}

unsigned long long ccTexturePictureSerial(const CCTexture2D* texture)
{
    return pictureOf(texture).serial;
}

unsigned long long ccTexturePictureSerial(const CCTexture2D* texture, bool& decoded)
{
    const TexturePicture picture = pictureOf(texture);
    decoded = picture.decoded;
    return picture.serial;
}

bool ccTextureHasPixels(const CCTexture2D* texture)
{
    return pictureOf(texture).decoded;
}

bool CCTexture2D::initWithSize(unsigned int pixelsWide, unsigned int pixelsHigh)
{
    if (m_uPixelsWide || m_uPixelsHigh || !m_strFilePath.empty()) ++s_ullLookChanges;
    m_ePixelFormat = g_defaultAlphaPixelFormat;
    setSize(pixelsWide, pixelsHigh);
    return true;
}

unsigned long long CCTexture2D::s_ullLookChanges = 0;

void CCTexture2D::setSize(unsigned int wide, unsigned int high)
{
    m_pPixels.reset();
    newPicture(this);
    m_uPixelsWide = wide;
    m_uPixelsHigh = high;
    m_tContentSize = CCSize(static_cast<float>(wide), static_cast<float>(high));
}

unsigned int CCTexture2D::bitsPerPixelForFormat() const
{
    switch (m_ePixelFormat) {
        case kCCTexture2DPixelFormat_RGBA8888:
            return 32;
        case kCCTexture2DPixelFormat_RGB888:
            return 24;
        case kCCTexture2DPixelFormat_RGB565:
        case kCCTexture2DPixelFormat_AI88:
        case kCCTexture2DPixelFormat_RGBA4444:
        case kCCTexture2DPixelFormat_RGB5A1:
            return 16;
        case kCCTexture2DPixelFormat_A8:
        case kCCTexture2DPixelFormat_I8:
            return 8;
        case kCCTexture2DPixelFormat_PVRTC4:
            return 4;
        case kCCTexture2DPixelFormat_PVRTC2:
            return 2;
        default:
            return 0;
    }
}

std::string CCTexture2D::description() const
{
    char text[96];
    std::snprintf(text, sizeof(text), "<CCTexture2D | Dimensions = %u x %u | Format = %d>", m_uPixelsWide,
                  m_uPixelsHigh, static_cast<int>(m_ePixelFormat));
    return text;
}

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format)
{
    // The engine reset puts the default back, so one test's format does not leak into the next.
    registerSingletonPurge("CCTexture2D default pixel format", kCCPurgeOrderCaches,
                           &resetDefaultAlphaPixelFormat);
    g_defaultAlphaPixelFormat = format;
}

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat()
{
    return g_defaultAlphaPixelFormat;
}

NS_CC_END
