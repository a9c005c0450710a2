#ifndef ENGINE_GUI_UIIMAGERENDERER_H
#define ENGINE_GUI_UIIMAGERENDERER_H

// One image of a widget: a sprite, or a scale-9 sprite when scale-9 is on, kept as an internal child of
// the widget. Loading a file or a frame, or switching scale-9, puts a new renderer in place of the old one
// with the same visibility, colour, opacity and flips.

#include "CCGeometry.h"
#include "UIWidget.h"

#include <string>
#include <vector>

NS_CC_BEGIN

class CCSprite;

namespace ui {

// Centres a renderer over (0, 0, widgetSize) of its widget, scaled from its natural size to the widget
// size unless the widget follows the natural size; factor scales on top (a pressed label grows).
void fitRendererToWidget(CCNode* pRenderer, const CCSize& naturalSize, const CCSize& widgetSize,
                         bool followNaturalSize, float factor = 1.0f);

class ImageRenderer
{
public:
    ImageRenderer();
    ~ImageRenderer();
    ImageRenderer(const ImageRenderer&) = delete;
    ImageRenderer& operator=(const ImageRenderer&) = delete;

    // Puts an empty renderer under the owner at the given z (below the owner's children when negative).
    void attach(CCNode* pOwner, int zOrder);
    // A file (UI_TEX_TYPE_LOCAL) or a frame of the frame cache (UI_TEX_TYPE_PLIST); "" or NULL shows
    // nothing. False and a log line when the image cannot be found (the renderer is then empty).
    bool load(const char* name, TextureResType type);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_bScale9; }
    void setCapInsets(const CCRect& capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }
    void setFlip(bool flipX, bool flipY);

    // The image's own size (a frame's original size); zero without an image.
    CCSize getTextureSize() const;
    // Covers (0, 0, size) of the owner: a scale-9 image takes the size, a sprite is scaled to it unless
    // the owner follows the image's size.
    void layout(const CCSize& size, bool followImageSize);

    CCNode* getNode() const { return m_pRenderer; }
    // The sprite when scale-9 is off, else NULL.
    CCSprite* getSprite() const;
    const std::string& getTextureName() const { return m_strName; }
    TextureResType getTextureType() const { return m_eType; }
    bool isLoaded() const { return m_bLoaded; }

private:
    // Builds the renderer for the current name, type and scale-9 flag and swaps it in.
    void rebuild();
    CCNode* createRenderer();

    CCNode* m_pOwner;
    int m_nZOrder;
    CCNode* m_pRenderer;
    std::string m_strName;
    TextureResType m_eType;
    bool m_bScale9;
    bool m_bLoaded;
    bool m_bFlipX;
    bool m_bFlipY;
    CCRect m_capInsets;
    CCSize m_textureSize;
};

// The images of a widget that has several: the widget's colour, opacity, flips and size reach them all.
class ImageRendererSet
{
public:
    void add(ImageRenderer* pImage) { m_images.push_back(pImage); }
    void setColor(const ccColor3B& color);
    void setOpacity(GLubyte opacity);
    void setFlip(bool flipX, bool flipY);
    void layout(const CCSize& size, bool followImageSize);
    const std::vector<ImageRenderer*>& images() const { return m_images; }

private:
    std::vector<ImageRenderer*> m_images;
};

}  // namespace ui

NS_CC_END

#endif
