#include "GameUI/Component/GameLoadingBar.h"

#include <algorithm>

#include "GameUI/Component/ComponentFactory.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

GameLoadingBar* GameLoadingBar::create(const char* pszFrameName, float fWidth, float fHeight)
{
    GameLoadingBar* pBar = new GameLoadingBar();
    if (!pBar->init(pszFrameName, fWidth, fHeight)) {
        delete pBar;
        return nullptr;
    }
    pBar->autorelease();
    return pBar;
}

bool GameLoadingBar::init(const char* pszFrameName, float fWidth, float fHeight)
{
    if (!CCNode::init()) return false;
    CCSpriteFrame* pFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszFrameName);
    if (!pFrame) {
        CCLog("GameLoadingBar: the sprite frame %s is not loaded", pszFrameName);
        return false;
    }
    m_pShortSprite = CCSprite::createWithSpriteFrame(pFrame);
    const CCSize frameSize = m_pShortSprite->getContentSize();
    m_fWidth = fWidth;
    m_fSpriteWidth = frameSize.width;
    m_fHeight = fHeight > 0 ? fHeight : frameSize.height;
    m_pTrackImage = ComponentFactory::createImage(pszFrameName, m_fWidth, m_fHeight);
    m_pTrackImage->setAnchorPoint(ccp(0, 0.5f));
    m_pTrackImage->setPosition(ccp(0, m_fHeight / 2));
    m_pTrackImage->setColor(ui::LoadingBar::trackTone(ccWHITE));
    fitImage(m_pTrackImage, m_fWidth);
    addChild(m_pTrackImage);

    m_pShortSprite->setAnchorPoint(CCPointZero);
    m_pShortSprite->setVisible(false);
    if (frameSize.height > 0) m_pShortSprite->setScaleY(m_fHeight / frameSize.height);
    addChild(m_pShortSprite);

    m_pFillImage = ComponentFactory::createImage(pszFrameName, m_fWidth, m_fHeight);
    m_pFillImage->setAnchorPoint(ccp(0, 0.5f));
    m_pFillImage->setPosition(ccp(0, m_fHeight / 2));
    m_pFillImage->setVisible(false);
    addChild(m_pFillImage);
    setContentSize(CCSizeMake(m_fWidth, m_fHeight));
    // Added without a z of its own, the bar lies under the captions of what holds it.
    setZOrder(-1);
    return true;
}

void GameLoadingBar::setPercent(float fPercent)
{
    m_fPercent = fPercent;
    redraw();
}

CCNode* GameLoadingBar::getTrackNode() const
{
    return m_pTrackImage;
}

void GameLoadingBar::fitImage(CCScale9Sprite* pImage, float fWidth)
{
    // Lower than the frame, the image keeps the frame's height and is scaled down, so its caps still fit.
    const float fUnscaledHeight = pImage->getOriginalSize().height;
    pImage->setPreferredSize(CCSizeMake(fWidth, std::max(m_fHeight, fUnscaledHeight)));
    pImage->setScaleY(m_fHeight < fUnscaledHeight ? m_fHeight / fUnscaledHeight : 1.0f);
}

void GameLoadingBar::redraw()
{
    // Below this fraction the stretched image would be narrower than its own caps.
    const float fThreshold = m_fWidth > 0 ? m_fSpriteWidth / m_fWidth : 1.0f;
    // A full bar leaves no share for the track to show.
    m_pTrackImage->setVisible(m_fPercent < 1.0f);
    if (m_fPercent > fThreshold) {
        m_pFillImage->setVisible(true);
        m_pShortSprite->setVisible(false);
        fitImage(m_pFillImage, m_fWidth * m_fPercent);
    } else {
        m_pShortSprite->setVisible(true);
        m_pFillImage->setVisible(false);
        m_pShortSprite->setScaleX(fThreshold > 0 ? m_fPercent / fThreshold : 0.0f);
    }
}
