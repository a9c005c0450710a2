#ifndef ENGINE_GUI_UILABEL_H
#define ENGINE_GUI_UILABEL_H

// A text widget over a label; its size is the measured text, or the text area when one is set.

#include "UIWidget.h"

NS_CC_BEGIN

class CCLabelTTF;

namespace ui {

class Label : public Widget
{
public:
    Label();
    virtual ~Label();

    static Label* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void setText(const std::string& text);
    const char* getStringValue();
    int getStringLength();
    void setFontSize(int size);
    void setFontName(const std::string& name);
    // (0, 0) measures the text freely; a width wraps it.
    void setTextAreaSize(const CCSize& size);
    void setTextHorizontalAlignment(CCTextAlignment alignment);
    void setTextVerticalAlignment(CCVerticalTextAlignment alignment);
    // While pressed the text grows by a tenth.
    void setTouchScaleChangeEnabled(bool enabled) { m_bTouchScaleChangeEnabled = enabled; }
    bool isTouchScaleChangeEnabled() const { return m_bTouchScaleChangeEnabled; }

    virtual CCNode* getVirtualRenderer() override;
    // [H] The label that shows the text.
    CCLabelTTF* getLabelRenderer() const { return m_pLabelRenderer; }

protected:
    virtual CCSize getVirtualRendererSize() const override;
    virtual void onSizeChanged() override;
    virtual void onPressStateChangedToNormal() override;
    virtual void onPressStateChangedToPressed() override;
    virtual void updateRendererFlip() override;
    // Scale that fits the text into a custom size (1 while following the text).
    void updateLabelScale(float pressedFactor);

    CCLabelTTF* m_pLabelRenderer;
    bool m_bTouchScaleChangeEnabled;
};

}  // namespace ui

NS_CC_END

#endif
