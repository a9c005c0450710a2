#ifndef ENGINE_SPRITES_CCSPRITEFRAME_H
#define ENGINE_SPRITES_CCSPRITEFRAME_H

// A rectangle of a texture with the trim data of a sprite-sheet frame.

#include "CCGeometry.h"
#include "CCObject.h"

#include <string>

NS_CC_BEGIN

class CCTexture2D;

class CCSpriteFrame : public CCObject
{
public:
    CCSpriteFrame();
    virtual ~CCSpriteFrame();

    // The texture file is loaded when the texture is first asked for.
    static CCSpriteFrame* create(const char* filename, const CCRect& rect);
    static CCSpriteFrame* create(const char* filename, const CCRect& rect, bool rotated,
                                 const CCPoint& offset, const CCSize& originalSize);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize);

    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated, const CCPoint& offset,
                         const CCSize& originalSize);
    bool initWithTextureFilename(const char* filename, const CCRect& rect);
    bool initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                 const CCPoint& offset, const CCSize& originalSize);

    const CCRect& getRect() const { return m_obRect; }
    void setRect(const CCRect& rect) { m_obRect = rect; }
    const CCRect& getRectInPixels() const { return m_obRect; }
    void setRectInPixels(const CCRect& rect) { m_obRect = rect; }
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool bRotated) { m_bRotated = bRotated; }
    const CCPoint& getOffset() const { return m_obOffset; }
    void setOffset(const CCPoint& offset) { m_obOffset = offset; }
    const CCPoint& getOffsetInPixels() const { return m_obOffset; }
    void setOffsetInPixels(const CCPoint& offset) { m_obOffset = offset; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    void setOriginalSize(const CCSize& size) { m_obOriginalSize = size; }
    const CCSize& getOriginalSizeInPixels() const { return m_obOriginalSize; }
    void setOriginalSizeInPixels(const CCSize& size) { m_obOriginalSize = size; }

    // Retained. A frame made from a file name loads its texture here on first use (NULL when missing).
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* pobTexture);

    // [H] The name the frame was first cached under ("" when never cached), and its texture's file.
    const std::string& getName() const { return m_strName; }
    void setName(const std::string& name) { m_strName = name; }
    std::string getTextureFilePath();

    virtual CCObject* copyWithZone(CCZone* pZone) override;

private:
    void setGeometry(const CCRect& rect, bool rotated, const CCPoint& offset, const CCSize& originalSize);

    CCRect m_obRect;
    bool m_bRotated;
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCTexture2D* m_pobTexture;
    std::string m_strTextureFilename;
    std::string m_strName;
};

NS_CC_END

#endif
