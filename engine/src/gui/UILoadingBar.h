#ifndef ENGINE_GUI_UILOADINGBAR_H
#define ENGINE_GUI_UILOADINGBAR_H

// A progress bar: the image shows the percent of its width, growing from the left or from the right, over
// a track of the same image in a dark tone of the bar's colour across the whole width, so the empty share
// shows too.

#include "UIBarTrack.h"
#include "UIImageRenderer.h"
#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

enum LoadingBarType
{
    LoadingBarTypeLeft,
    LoadingBarTypeRight,
};

class LoadingBar : public Widget, public BarTrack
{
public:
    LoadingBar();
    virtual ~LoadingBar();

    static LoadingBar* create();
    // The track's tone of a bar's colour.
    static ccColor3B trackTone(const ccColor3B& colour);
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void loadTexture(const char* texture, TextureResType texType = UI_TEX_TYPE_LOCAL);
    // Clamped to 0-100.
    void setPercent(int percent);
    int getPercent() const { return m_nPercent; }
    void setDirection(LoadingBarType direction);
    LoadingBarType getDirection() const { return m_eDirection; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_bar.isScale9Enabled(); }
    void setCapInsets(const CCRect& capInsets);

    virtual CCNode* getVirtualRenderer() override { return m_bar.getNode(); }
    // [H] The track under the bar's image.
    CCNode* getTrackNode() const override { return m_track.getNode(); }
    // [H] The file or frame name of the bar image ("" when none).
    const std::string& getTextureName() const { return m_bar.getTextureName(); }

protected:
    virtual CCSize getVirtualRendererSize() const override { return m_bar.getTextureSize(); }
    virtual void onSizeChanged() override;
    virtual void updateRendererFlip() override;
    virtual void updateRendererColor() override;
    virtual void updateRendererOpacity() override;
    // Crops (sprite) or sizes (scale-9) the image to the percent and pins it to its starting side.
    void layoutBar();

    ImageRenderer m_track;
    ImageRenderer m_bar;
    CCRect m_fullTextureRect;
    int m_nPercent;
    LoadingBarType m_eDirection;
};

}  // namespace ui

NS_CC_END

#endif
