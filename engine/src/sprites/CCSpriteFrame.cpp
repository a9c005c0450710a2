/*
 * Describes one picture inside a texture: its rectangle, rotation, trim offset and untrimmed size.
 * A frame starts either with a texture or with just a file name, in which case getTexture()
 * fetches the texture through the texture cache when first asked. Both ways store their geometry
 * through setGeometry(), and the texture is retained while held.
 */
#include "CCSpriteFrame.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCSpriteFrame::CCSpriteFrame() : m_bRotated(false), m_pobTexture(NULL) {}

CCSpriteFrame::~CCSpriteFrame()
{
    CC_SAFE_RELEASE(m_pobTexture);
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect)
{
    CCSpriteFrame* pFrame = new CCSpriteFrame();
    return ccAutoreleaseOrDelete(pFrame, pFrame->initWithTextureFilename(filename, rect));
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect, bool rotated,
                                     const CCPoint& offset, const CCSize& originalSize)
{
    CCSpriteFrame* pFrame = new CCSpriteFrame();
    return ccAutoreleaseOrDelete(
        pFrame, pFrame->initWithTextureFilename(filename, rect, rotated, offset, originalSize));
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect)
{
    CCSpriteFrame* pFrame = new CCSpriteFrame();
    return ccAutoreleaseOrDelete(pFrame, pFrame->initWithTexture(pobTexture, rect));
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                                const CCPoint& offset, const CCSize& originalSize)
{
    CCSpriteFrame* pFrame = new CCSpriteFrame();
    return ccAutoreleaseOrDelete(pFrame,
                                 pFrame->initWithTexture(pobTexture, rect, rotated, offset, originalSize));
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect)
{
    // Without trim data the frame counts as upright and untrimmed: a 32x48 rectangle gets offset
    // zero and original size 32x48.
    return initWithTexture(pobTexture, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                    const CCPoint& offset, const CCSize& originalSize)
{
    setTexture(pobTexture);
    setGeometry(rect, rotated, offset, originalSize);
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect)
{
    return initWithTextureFilename(filename, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize)
{
    // Drops a texture held from before; otherwise getTexture() would return it and not load the
    // new file.
    setTexture(NULL);
    m_strTextureFilename = filename ? filename : "";
    setGeometry(rect, rotated, offset, originalSize);
    return true;
}

void CCSpriteFrame::setGeometry(const CCRect& rect, bool rotated, const CCPoint& offset,
                                const CCSize& originalSize)
{
    m_obRect = rect;
    m_bRotated = rotated;
    m_obOffset = offset;
    m_obOriginalSize = originalSize;
}

CCTexture2D* CCSpriteFrame::getTexture()
{
    if (!m_pobTexture && !m_strTextureFilename.empty()) {
        // A failed load leaves the texture null, so the next call tries the file again.
        setTexture(CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str()));
    }
    return m_pobTexture;
}

void CCSpriteFrame::setTexture(CCTexture2D* pobTexture)
{
    if (m_pobTexture == pobTexture) return;
    // Retained before the old texture is released, in case that release drops the last other
    // reference to the new one.
    CC_SAFE_RETAIN(pobTexture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = pobTexture;
}

std::string CCSpriteFrame::getTextureFilePath()
{
    // Answers without loading anything: the loaded texture's path, or else the file name as it was
    // given.
    if (m_pobTexture) return m_pobTexture->getFilePath();
    return m_strTextureFilename;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    CCSpriteFrame* pCopy = new CCSpriteFrame();
    // The file name goes along so that a copy of a frame not yet loaded can still load its texture
    // later.
    pCopy->m_strTextureFilename = m_strTextureFilename;
    // Passes the member directly because getTexture() would trigger the load. The copy takes its
    // own reference to the texture.
    pCopy->initWithTexture(m_pobTexture, m_obRect, m_bRotated, m_obOffset, m_obOriginalSize);
    pCopy->m_strName = m_strName;
    // Not autoreleased: the caller owns the copy and has to release it.
    return pCopy;
}

NS_CC_END
