#ifndef ENGINE_RENDER_CCTEXTUREPIXELS_H
#define ENGINE_RENDER_CCTEXTUREPIXELS_H

// The pixels of a texture, decoded the first time the texture is drawn, and the tinted copies drawing
// asked for. A file that cannot be decoded gets a checkered placeholder of the texture's size, so the
// gap is visible on screen, and one log line.

#include "ccTypes.h"

#include <array>
#include <map>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

class CCTexture2D;

class CCTexturePixels
{
public:
    // Decodes the file; a texture without a file (made up at a size) starts transparent.
    CCTexturePixels(const std::string& filePath, unsigned int width, unsigned int height);
    ~CCTexturePixels();
    CCTexturePixels(const CCTexturePixels&) = delete;
    CCTexturePixels& operator=(const CCTexturePixels&) = delete;

    int getWidth() const;
    int getHeight() const;
    bool isPlaceholder() const { return m_bPlaceholder; }

    // The pixels with every channel multiplied by the colour (white gives the pixels themselves).
    cairo_surface_t* surface(const ccColor3B& tint);
    cairo_surface_t* surface() { return m_pSurface; }
    // A rectangle of the tinted pixels as an image of its own, sharing them; kept for the next paint of it.
    cairo_surface_t* area(const ccColor3B& tint, int left, int top, int width, int height);

private:
    cairo_surface_t* m_pSurface;
    std::map<unsigned int, cairo_surface_t*> m_tinted;
    // By tint and rectangle (left, top, width, height).
    std::map<std::array<int, 5>, cairo_surface_t*> m_areas;
    bool m_bPlaceholder;
};

// Names the picture a texture holds, unique for the process: another picture (the texture set up again)
// gets another number, and so does a texture made where a freed one stood.
unsigned long long ccTexturePictureSerial(const CCTexture2D* texture);
// The same, with whether its pixels are decoded, in one look-up.
unsigned long long ccTexturePictureSerial(const CCTexture2D* texture, bool& decoded);
// Whether the texture's pixels are decoded already: the first paint of one that is not pays its decoding.
bool ccTextureHasPixels(const CCTexture2D* texture);

// A checkered magenta and black picture marking a missing image.
cairo_surface_t* createPlaceholderSurface(int width, int height);

NS_CC_END

#endif
