#ifndef ENGINE_GUI_UIBUTTON_H
#define ENGINE_GUI_UIBUTTON_H

// A button of three images (normal, pressed, disabled look) and a title. It shows pressed while focused;
// its size is the normal image's unless it is told to keep a custom size (always with scale-9).

#include "UIImageRenderer.h"
#include "UIWidget.h"

NS_CC_BEGIN

class CCLabelTTF;

namespace ui {

class Button : public Widget
{
public:
    Button();
    virtual ~Button();

    static Button* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void loadTextures(const char* normal, const char* selected, const char* disabled,
                      TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureNormal(const char* normal, TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTexturePressed(const char* selected, TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureDisabled(const char* disabled, TextureResType texType = UI_TEX_TYPE_LOCAL);

    virtual void setScale9Enabled(bool able);
    bool isScale9Enabled() const { return m_bScale9Enabled; }
    void setCapInsets(const CCRect& capInsets);
    void setCapInsetsNormalRenderer(const CCRect& capInsets);
    void setCapInsetsPressedRenderer(const CCRect& capInsets);
    void setCapInsetsDisabledRenderer(const CCRect& capInsets);
    void setPressedActionEnabled(bool enabled) { m_bPressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return m_bPressedActionEnabled; }

    void setTitleText(const std::string& text);
    const std::string getTitleText() const;
    void setTitleColor(const ccColor3B& color);
    const ccColor3B& getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const char* fontName);
    const char* getTitleFontName() const;

    // The image shown for the current state.
    virtual CCNode* getVirtualRenderer() override;
    // [H] The file or frame name of the image shown ("" when none) and the title label.
    const std::string& getCurrentTextureName() const;
    CCLabelTTF* getTitleRenderer() const { return m_pTitleRenderer; }

protected:
    virtual CCSize getVirtualRendererSize() const override { return m_normal.getTextureSize(); }
    virtual void onSizeChanged() override;
    virtual void onPressStateChangedToNormal() override;
    virtual void onPressStateChangedToPressed() override;
    virtual void onPressStateChangedToDisabled() override;
    virtual void updateRendererColor() override;
    virtual void updateRendererOpacity() override;
    virtual void updateRendererFlip() override;
    // Shows one image; a state without its own image shows the normal one.
    void showImage(ImageRenderer* pImage);
    void afterTextureLoaded();

    ImageRenderer m_normal;
    ImageRenderer m_pressed;
    ImageRenderer m_disabled;
    ImageRendererSet m_images;
    ImageRenderer* m_pShown;
    CCLabelTTF* m_pTitleRenderer;
    bool m_bScale9Enabled;
    bool m_bPressedActionEnabled;
};

}  // namespace ui

NS_CC_END

#endif
