/*
 * Declares a sprite that holds a string and the settings it is laid out with. The string, font
 * size and dimensions decide the lines and the content size, so their setters lay the text out
 * again. Alignment and effects change only how the label is drawn, so their setters record the
 * value and mark the change. An init method has to run before the label has a measured size.
 */
#ifndef ENGINE_LABEL_CCLABELTTF_H
#define ENGINE_LABEL_CCLABELTTF_H

// A text label. Its content size follows the text metric after every change; font, alignment, stroke and
// shadow are recorded for inspection.

#include "CCLabelProtocol.h"
#include "CCSprite.h"

#include <string>

NS_CC_BEGIN

class CCLabelTTF : public CCSprite, public CCLabelProtocol
{
public:
    // Fills in defaults only; nothing is measured until one of the init methods runs.
    CCLabelTTF();
    virtual ~CCLabelTTF();

    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment,
                              CCVerticalTextAlignment vAlignment);

    // Starts with empty text in the default font at size 12, which measures (0, 0).
    virtual bool init() override;
    bool initWithString(const char* string, const char* fontName, float fontSize);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    virtual void setString(const char* label) override;
    virtual const char* getString(void) override;

    // Points into the label's own string, so a later setFontName may invalidate it.
    const char* getFontName() const { return m_strFontName.c_str(); }
    void setFontName(const char* fontName);
    float getFontSize() const { return m_fFontSize; }
    void setFontSize(float fontSize);
    // The box asked for, not the measured result: it stays (0, 0) for a label sized by its text.
    const CCSize& getDimensions() const { return m_tDimensions; }
    void setDimensions(const CCSize& dim);
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment)
    {
        // Alignment moves neither line breaks nor the size, so no new layout is needed.
        m_hAlignment = alignment;
        markDrawnChange();
    }
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment verticalAlignment)
    {
        m_vAlignment = verticalAlignment;
        markDrawnChange();
    }

    void enableStroke(const ccColor3B& strokeColor, float strokeSize, bool mustUpdateTexture = true);
    void disableStroke(bool mustUpdateTexture = true);
    void enableShadow(const CCSize& shadowOffset, float shadowOpacity, float shadowBlur,
                      bool mustUpdateTexture = true);
    void disableShadow(bool mustUpdateTexture = true);
    void setFontFillColor(const ccColor3B& tintColor, bool mustUpdateTexture = true);

    // [H] Recorded effects and the laid-out lines of the shown text.
    bool isStrokeEnabled() const { return m_bStrokeEnabled; }
    const ccColor3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeSize() const { return m_fStrokeSize; }
    bool isShadowEnabled() const { return m_bShadowEnabled; }
    const CCSize& getShadowOffset() const { return m_shadowOffset; }
    const ccColor3B& getFontFillColor() const { return m_fillColor; }
    // Computed anew on each call; empty text gives an empty vector, not one empty line.
    std::vector<std::string> getLines() const;

protected:
    // Lays the shown string out again: the content size becomes its measured size.
    void updateTexture();

    // Own copy of the text; NULL given to setString is kept as "".
    std::string m_string;
    std::string m_strFontName;
    float m_fFontSize;
    // Width 0 means no wrapping. The height counts only together with a width above 0, and then
    // replaces the height derived from the lines.
    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment;
    CCVerticalTextAlignment m_vAlignment;
    // While this is false, the colour and size below keep whatever was last set.
    bool m_bStrokeEnabled;
    ccColor3B m_strokeColor;
    float m_fStrokeSize;
    bool m_bShadowEnabled;
    // Left to its default constructor, as are the text and the dimensions; the other fields are
    // set in the constructor's list.
    CCSize m_shadowOffset;
    float m_fShadowOpacity;
    float m_fShadowBlur;
    ccColor3B m_fillColor;
};

NS_CC_END

#endif
