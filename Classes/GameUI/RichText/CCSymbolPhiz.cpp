/*
 * Turns an emoticon number or an image name into one rich-text node the height of the text. A
 * number becomes a file path in initWithIndex, a name is kept as given, and nextSymbolNode builds
 * the sprite from either at layout time. In a chat message the symbol travels as its number alone,
 * and reading it back runs the same initWithIndex.
 */
#include "GameUI/RichText/CCSymbolPhiz.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Units/Utf16.h"
#include "CoreData/ByteStream.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCSymbolPhiz::CCSymbolPhiz() : m_nPhizIndex(kNoPhizIndex), m_pPhizNode(NULL), m_bImageFile(false)
{
}

CCSymbolPhiz* CCSymbolPhiz::newCCPhizSymbol(int nIndex)
{
    CCSymbolPhiz* pSymbol = new CCSymbolPhiz();
    pSymbol->initWithIndex(nIndex);
    return pSymbol;
}

CCSymbolPhiz* CCSymbolPhiz::newCCPhizSymbol(const std::string& strImage, bool bImageFile)
{
    CCSymbolPhiz* pSymbol = new CCSymbolPhiz();
    pSymbol->m_strImage = strImage;
    pSymbol->m_bImageFile = bImageFile;
    return pSymbol;
}

void CCSymbolPhiz::initWithIndex(int nIndex)
{
    m_nPhizIndex = static_cast<unsigned short>(nIndex);
    m_strImage = uiPath + "Chat/phiz/phiz_" + std::to_string(nIndex + 1) + pngExtension;
    m_bImageFile = true;
}

void CCSymbolPhiz::startSymbolNode()
{
}

CCNode* CCSymbolPhiz::nextSymbolNode(int nWidth, bool& bMore)
{
    bMore = false;
    m_pPhizNode = NULL;
    // Tested before the sprite is made, and bMore is already false, so the layout moves on.
    if (isUnknownEmoticon()) return NULL;
    CCSprite* pSprite = m_bImageFile ? CCSprite::create(m_strImage.c_str())
                                     : CCSprite::createWithSpriteFrameName(m_strImage.c_str());
    if (!pSprite) return NULL;
    const CCSize size = pSprite->getContentSize();
    const float fLarger = std::max(size.width, size.height);
    if (fLarger <= 0.0f) return NULL;

    // At font size 24 a 48 by 32 image gets scale 0.5 and takes up 24 by 16.
    const float fScale = static_cast<float>(m_nFontSize) / fLarger;
    CCNode* pNode = pSprite;
    // setScale leaves a sprite's content size unchanged, so a wrapper node carries the scaled size
    // for layout, with the sprite centred in it.
    if (fScale != 1.0f) {
        pNode = CCNode::create();
        pNode->setContentSize(CCSize(size.width * fScale, size.height * fScale));
        pSprite->setScale(fScale);
        pSprite->setPosition(ccp(pNode->getContentSize().width / 2, pNode->getContentSize().height / 2));
        pNode->addChild(pSprite);
    }
    if (pNode->getContentSize().width > nWidth) {
        bMore = true;
        return NULL;
    }
    m_pPhizNode = pNode;
    return pNode;
}

std::string CCSymbolPhiz::getEditUTF8String()
{
    m_strPhizEdit = u"Smil";
    return "[Phiz:" + utf16ToUtf8(m_strPhizEdit) + "]";
}

int CCSymbolPhiz::getSymbolCharNum()
{
    return 0;
}

// Must equal the bytes writeSymbolData writes: ChatSymbolPaser sizes its buffer from it.
int CCSymbolPhiz::getSymbolDataSize()
{
    return 1;
}

bool CCSymbolPhiz::paserSymbolData(void*& pCursor, int& nRemaining)
{
    signed char nIndex = 0;
    if (!ByteStream::readInt8(&pCursor, nRemaining, nIndex)) return false;
    initWithIndex(nIndex);
    return true;
}

bool CCSymbolPhiz::writeSymbolData(void*& pCursor, int& nRemaining)
{
    return ByteStream::writeInt8(static_cast<signed char>(m_nPhizIndex), &pCursor, nRemaining);
}
