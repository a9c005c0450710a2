#ifndef ENGINE_SPRITES_CCSPRITE_H
#define ENGINE_SPRITES_CCSPRITE_H

// A textured node. Keeps the texture, its rectangle and the displayed frame for inspection; nothing is
// drawn. Missing files and frames give NULL and a log line, never an assertion.

#include "CCNode.h"
#include "CCTexture2D.h"

#include <string>

NS_CC_BEGIN

class CCSpriteFrame;

class CCSprite : public CCNodeRGBA, public CCTextureProtocol
{
public:
    CCSprite();
    virtual ~CCSprite();

    static CCSprite* create();
    static CCSprite* create(const char* pszFileName);
    static CCSprite* create(const char* pszFileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* pTexture);
    static CCSprite* createWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    static CCSprite* createWithSpriteFrameName(const char* pszSpriteFrameName);

    virtual bool init() override;
    bool initWithTexture(CCTexture2D* pTexture);
    bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated);
    bool initWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    bool initWithSpriteFrameName(const char* pszSpriteFrameName);
    bool initWithFile(const char* pszFilename);
    bool initWithFile(const char* pszFilename, const CCRect& rect);

    virtual void setTexture(CCTexture2D* texture) override;
    virtual CCTexture2D* getTexture(void) override { return m_pobTexture; }
    virtual void setBlendFunc(ccBlendFunc blendFunc) override
    {
        m_sBlendFunc = blendFunc;
        markDrawnChange();
    }
    virtual ccBlendFunc getBlendFunc(void) override { return m_sBlendFunc; }

    // The content size becomes the rectangle's size (or the untrimmed size).
    void setTextureRect(const CCRect& rect);
    void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }

    // Takes the frame's texture, rectangle and original size.
    void setDisplayFrame(CCSpriteFrame* pNewFrame);
    bool isFrameDisplayed(CCSpriteFrame* pFrame);
    // The frame shown (a new one describing the texture rectangle when none was set).
    CCSpriteFrame* displayFrame();

    void setFlipX(bool bFlipX)
    {
        m_bFlipX = bFlipX;
        markDrawnChange();
    }
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool bFlipY)
    {
        m_bFlipY = bFlipY;
        markDrawnChange();
    }
    bool isFlipY() const { return m_bFlipY; }

    // [H] The texture's file ("" without a texture) and the shown frame's cache name ("" when none).
    std::string getTextureFilePath() const;
    std::string getFrameName() const;

protected:
    void setFrameRetained(CCSpriteFrame* pFrame);

    CCTexture2D* m_pobTexture;
    CCSpriteFrame* m_pDisplayFrame;
    ccBlendFunc m_sBlendFunc;
    CCRect m_obRect;
    bool m_bRectRotated;
    CCPoint m_obOffsetPosition;
    bool m_bFlipX;
    bool m_bFlipY;
};

NS_CC_END

#endif
