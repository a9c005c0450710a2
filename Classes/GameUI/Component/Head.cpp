/*
 * Draws a head from two sprites, a quality frame and a picture chosen by id, and lets HeadExt add
 * a name and a star row. The name is placed by the picture's height and the stars are children of
 * the picture, so setHeadId has to come before both.
 */
#include "GameUI/Component/Head.h"

#include "Common/Common.h"
#include "Common/Units/RetainInto.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "ccCreateHelpers.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

Head::Head() : m_pTag(nullptr), m_nQuality(-1), m_nHeadId(0), m_pFrame(nullptr), m_pImage(nullptr)
{
}

Head::~Head()
{
    // Gives back the reference that setTag holds on the tag object.
    CC_SAFE_RELEASE(m_pTag);
}

bool Head::init()
{
    if (!CCLayer::init()) return false;
    m_pImage = CCSprite::create();
    addChild(m_pImage);
    return true;
}

void Head::setTag(CCObject* pTag)
{
    retainInto(m_pTag, pTag);
}

std::string Head::frameNameOfQuality(int nQuality)
{
    if (nQuality == 0) return "position_bg.png";
    if (nQuality == 6) return "head_frame.png";
    // Quality 3 gives "quality_3.png" if that frame is in the cache, so the sheet must be loaded
    // beforehand; otherwise the frame of quality 1 stands in.
    const std::string strFrame = "quality_" + std::to_string(nQuality) + ".png";
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(strFrame.c_str())) return strFrame;
    CCLOG("Head: no frame for quality %d", nQuality);
    return IconParts::qualityFrameName(1);
}

void Head::setQuality(int nQuality)
{
    m_nQuality = nQuality;
    // Frame and picture share order 0, so the one set later is drawn on top.
    IconParts::replaceChild(this, m_pFrame, IconParts::frameSprite(frameNameOfQuality(nQuality)), 0);
}

void Head::setHeadId(int nHeadId)
{
    m_nHeadId = nHeadId;
    // Id 0 leaves the head without a picture and m_pImage null, which the methods of HeadExt check
    // for.
    CCSprite* pImage = nHeadId == 0 ? nullptr
                                    : IconParts::fileSprite(uiPath + "head/" + std::to_string(nHeadId) + pngExtension);
    IconParts::replaceChild(this, m_pImage, pImage, 0);
}

HeadExt* HeadExt::create()
{
    HeadExt* pHead = new HeadExt();
    return ccAutoreleaseOrDelete(pHead, pHead->init());
}

void HeadExt::setHeadName(const char* pszName)
{
    const float fImageHeight = m_pImage ? m_pImage->getContentSize().height : 0;
    // A picture 80 high puts the text's bottom edge at -76; without a picture it is at 0.
    m_pNameLabel = ComponentFactory::createLabelTTF(pszName ? pszName : "", CCPoint(0, -0.95f * fImageHeight),
                                                    ccc3(204, 184, 143), 17, kCCTextAlignmentLeft);
    m_pNameLabel->setAnchorPoint(CCPoint(0.5f, 0));
    addChild(m_pNameLabel);
}

void HeadExt::showHeadName(bool bShow)
{
    if (m_pNameLabel) m_pNameLabel->setVisible(bShow);
}

void HeadExt::setHeadStar(int nCount)
{
    if (!m_pImage) return;
    StarSmallListForHead* pRow = StarSmallListForHead::create();
    pRow->setStarCount(nCount);
    pRow->setAnchorPoint(CCPoint(0, 1));
    pRow->setPosition(IconParts::fractionOf(m_pImage, 0.2f, 0.93f));
    // Clears the earlier star row, along with anything else placed on the picture.
    m_pImage->removeAllChildrenWithCleanup(true);
    m_pImage->addChild(pRow);
    m_pStarRow = pRow;
}
