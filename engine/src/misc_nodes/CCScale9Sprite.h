#ifndef ENGINE_MISC_NODES_CCSCALE9SPRITE_H
#define ENGINE_MISC_NODES_CCSCALE9SPRITE_H

// A sprite stretched by its nine parts. Headless it keeps the image, cap insets and preferred size; a new
// one has its image's size.

#include "CCNode.h"

#include <string>

NS_CC_BEGIN

class CCSprite;
class CCSpriteFrame;

namespace extension {

class CCScale9Sprite : public CCNodeRGBA
{
public:
    CCScale9Sprite();
    virtual ~CCScale9Sprite();

    static CCScale9Sprite* create();
    // All NULL when the image or frame is missing.
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* create(const char* file, CCRect rect);
    static CCScale9Sprite* create(const char* file, CCRect rect, CCRect capInsets);
    static CCScale9Sprite* create(CCRect capInsets, const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets);

    virtual bool init() override;
    virtual bool initWithFile(const char* file, CCRect rect, CCRect capInsets);
    virtual bool initWithFile(const char* file, CCRect rect);
    virtual bool initWithFile(CCRect capInsets, const char* file);
    virtual bool initWithFile(const char* file);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName);

    // A new scale-9 sprite of the same image with other insets.
    CCScale9Sprite* resizableSpriteWithCapInsets(CCRect capInsets);

    // The preferred size is the content size.
    virtual void setContentSize(const CCSize& size) override;
    virtual CCSize getPreferredSize() { return m_preferredSize; }
    virtual void setPreferredSize(CCSize size);
    virtual CCSize getOriginalSize() { return m_originalSize; }
    virtual CCRect getCapInsets() { return m_capInsets; }
    virtual void setCapInsets(CCRect capInsets)
    {
        m_capInsets = capInsets;
        markDrawnChange();
    }
    virtual float getInsetLeft() { return m_insetLeft; }
    virtual void setInsetLeft(float value);
    virtual float getInsetTop() { return m_insetTop; }
    virtual void setInsetTop(float value);
    virtual float getInsetRight() { return m_insetRight; }
    virtual void setInsetRight(float value);
    virtual float getInsetBottom() { return m_insetBottom; }
    virtual void setInsetBottom(float value);

    // Keeps the preferred size.
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);

    // [H] The image shown (NULL for an empty one) and its texture's file.
    CCSprite* getSprite() { return m_pScale9Image; }
    std::string getTextureFilePath() const;

protected:
    // Takes the sprite's image, its rectangle size as original size, and the insets.
    bool initWithSprite(CCSprite* pSprite, CCRect capInsets);
    // The four insets give the cap insets; all four zero give the zero rectangle.
    void setInset(float& inset, float value);
    void updateCapInset();

    CCSprite* m_pScale9Image;
    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft;
    float m_insetTop;
    float m_insetRight;
    float m_insetBottom;
};

}  // namespace extension

NS_CC_END

#endif
