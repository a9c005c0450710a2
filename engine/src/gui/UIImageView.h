#ifndef ENGINE_GUI_UIIMAGEVIEW_H
#define ENGINE_GUI_UIIMAGEVIEW_H

// One image; its size is the image's unless it keeps a custom size (always with scale-9).

#include "UIImageRenderer.h"
#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

class ImageView : public Widget
{
public:
    ImageView();
    virtual ~ImageView();

    static ImageView* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void loadTexture(const char* fileName, TextureResType texType = UI_TEX_TYPE_LOCAL);
    // Shows part of the image (sprites only); the size follows the rectangle.
    void setTextureRect(const CCRect& rect);
    void setScale9Enabled(bool able);
    bool isScale9Enabled() const { return m_image.isScale9Enabled(); }
    void setCapInsets(const CCRect& capInsets) { m_image.setCapInsets(capInsets); }

    virtual CCNode* getVirtualRenderer() override { return m_image.getNode(); }
    // [H] The file or frame name shown ("" when none).
    const std::string& getTextureName() const { return m_image.getTextureName(); }

protected:
    virtual CCSize getVirtualRendererSize() const override;
    virtual void onSizeChanged() override;
    virtual void updateRendererFlip() override { m_image.setFlip(m_bFlipX, m_bFlipY); }

    ImageRenderer m_image;
};

}  // namespace ui

NS_CC_END

#endif
