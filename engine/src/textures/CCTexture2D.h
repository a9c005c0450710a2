#ifndef ENGINE_TEXTURES_CCTEXTURE2D_H
#define ENGINE_TEXTURES_CCTEXTURE2D_H

// A texture: the size read from the image file's header, the pixel format that was the default when it
// was created, and the file it came from. Pixels are decoded only when the texture is first drawn.

#include "CCGeometry.h"
#include "CCObject.h"

#include <memory>
#include <string>

NS_CC_BEGIN

class CCTexturePixels;

typedef enum
{
    kCCTexture2DPixelFormat_Automatic = 0,
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    kCCTexture2DPixelFormat_PVRTC4,
    kCCTexture2DPixelFormat_PVRTC2,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
} CCTexture2DPixelFormat;

// Blending as GL names it; the renderer draws (GL_ONE or GL_SRC_ALPHA, GL_ONE) as additive, anything else
// as normal "over" compositing.
typedef struct _ccBlendFunc
{
    unsigned int src;
    unsigned int dst;
} ccBlendFunc;

class CCTexture2D : public CCObject
{
public:
    CCTexture2D();
    virtual ~CCTexture2D();

    // [H] Reads the size from the header of the file at fullPath. A file that cannot be read gives false;
    // an unknown or broken header gives a 0 x 0 texture and a log line.
    bool initWithImageFile(const std::string& fullPath);
    // [H] A texture of a given size (render targets, tests).
    bool initWithSize(unsigned int pixelsWide, unsigned int pixelsHigh);

    const CCSize& getContentSize() const { return m_tContentSize; }
    CCSize getContentSizeInPixels() const { return m_tContentSize; }
    unsigned int getPixelsWide() const { return m_uPixelsWide; }
    unsigned int getPixelsHigh() const { return m_uPixelsHigh; }
    CCTexture2DPixelFormat getPixelFormat() const { return m_ePixelFormat; }
    unsigned int getName() const { return 0; }
    bool hasPremultipliedAlpha() const { return true; }
    float getMaxS() const { return 1.0f; }
    float getMaxT() const { return 1.0f; }

    void setAliasTexParameters() { setAntiAlias(false); }
    void setAntiAliasTexParameters() { setAntiAlias(true); }
    // Counts every change of how any texture looks once made (its picture set up again, its sampling):
    // what a digest recorded of a picture before holds while this stays the same.
    static unsigned long long getLookChanges() { return s_ullLookChanges; }
    // [H]
    bool isAntiAlias() const { return m_bAntiAlias; }
    // [H] The full path the texture was read from ("" for made-up textures).
    const std::string& getFilePath() const { return m_strFilePath; }

    // [H] The decoded pixels, decoded now on the first call (a placeholder when the file cannot be).
    CCTexturePixels* getPixels();

    unsigned int bitsPerPixelForFormat() const;
    std::string description() const;

    // Global state read when a texture is created; RGBA8888 by default, restored by the engine reset.
    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();

private:
    void setAntiAlias(bool antiAlias)
    {
        if (antiAlias != m_bAntiAlias) ++s_ullLookChanges;
        m_bAntiAlias = antiAlias;
    }
    static unsigned long long s_ullLookChanges;
    void setSize(unsigned int wide, unsigned int high);

    CCSize m_tContentSize;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    CCTexture2DPixelFormat m_ePixelFormat;
    bool m_bAntiAlias;
    std::string m_strFilePath;
    std::unique_ptr<CCTexturePixels> m_pPixels;
};

// Implemented by nodes that draw a texture.
class CCTextureProtocol
{
public:
    virtual ~CCTextureProtocol() {}
    virtual CCTexture2D* getTexture(void) = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc(void) = 0;
};

NS_CC_END

#endif
