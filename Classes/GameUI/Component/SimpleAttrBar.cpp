/*
 * Draws a progress bar from a background, a fill and a text on top. createWithParams stores the
 * frames and sizes before it calls init, which builds the children from them. After that redraw
 * turns the two values into the text and the fill's width, and both setters end there.
 */
#include "GameUI/Component/SimpleAttrBar.h"

#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// A scale that stretches a size to a length; 0 for an empty image.
float stretch(float fLength, float fSize)
{
    return fSize > 0 ? fLength / fSize : 0.0f;
}

}  // namespace

SimpleAttrBar* SimpleAttrBar::createWithParams(const char* pszBgFrame, const char* pszFillFrame, float fWidth,
                                               float fHeight, float fFillWidth, float fFillHeight, int nMode)
{
    SimpleAttrBar* pBar = new SimpleAttrBar();
    pBar->m_strBgFrame = pszBgFrame;
    pBar->m_strFillFrame = pszFillFrame;
    pBar->m_fWidth = fWidth;
    pBar->m_fHeight = fHeight;
    pBar->m_fFillWidth = fFillWidth;
    pBar->m_fFillHeight = fFillHeight;
    pBar->m_nMode = nMode;
    if (!pBar->init()) {
        delete pBar;
        return nullptr;
    }
    pBar->autorelease();
    return pBar;
}

bool SimpleAttrBar::init()
{
    if (!CCNode::init()) return false;
    // A new bar reads "0/100" in mode 0 and "0%" otherwise until a setter runs.
    m_nMaxValue = 100;
    m_nCurValue = 0;
    setContentSize(CCSizeMake(m_fWidth, m_fHeight));

    m_pBgSprite = IconParts::frameSprite(m_strBgFrame);
    m_pBgSprite->setAnchorPoint(ccp(0, 0.5f));
    m_pBgSprite->setScaleX(stretch(m_fWidth, m_pBgSprite->getContentSize().width));
    m_pBgSprite->setScaleY(stretch(m_fHeight, m_pBgSprite->getContentSize().height));
    m_pBgSprite->setPosition(ccp(0, m_fHeight / 2));
    addChild(m_pBgSprite);

    m_pFillSprite = IconParts::frameSprite(m_strFillFrame);
    // Anchored at its left edge, the fill grows to the right from a fixed start.
    m_pFillSprite->setAnchorPoint(ccp(0, 0.5f));
    m_pFillSprite->setScaleX(0);
    m_pFillSprite->setScaleY(stretch(m_fFillHeight, m_pFillSprite->getContentSize().height));
    // Half the difference of the widths centres a full fill on the background: with a bar 200 wide
    // and a fill 180 wide it starts at 10.
    m_pFillSprite->setPosition(ccp((m_fWidth - m_fFillWidth) / 2, m_fHeight / 2));
    addChild(m_pFillSprite);

    m_pLabel = ComponentFactory::createLabelTTF("", ccp(m_fWidth / 2, m_fHeight / 2), ccWHITE, 18,
                                                kCCTextAlignmentCenter);
    addChild(m_pLabel);
    redraw();
    return true;
}

void SimpleAttrBar::setMaxValue(int nMaxValue)
{
    m_nMaxValue = nMaxValue;
    redraw();
}

void SimpleAttrBar::setCurValue(int nCurValue)
{
    m_nCurValue = nCurValue;
    redraw();
}

void SimpleAttrBar::redraw()
{
    // The percent text prints the current value as it stands, so it agrees with the fill while the
    // maximum is 100.
    const std::string strText = m_nMode == 0 ? std::to_string(m_nCurValue) + "/" + std::to_string(m_nMaxValue)
                                             : std::to_string(m_nCurValue) + "%";
    m_pLabel->setString(strText.c_str());
    // For a fill 180 wide drawn from a frame 90 wide, fFull is 2; at 25 of 100 the scale is 0.5
    // and the fill shows 45 wide. A maximum of 0 gives an empty fill instead of a division by
    // zero.
    const float fFull = stretch(m_fFillWidth, m_pFillSprite->getContentSize().width);
    m_pFillSprite->setScaleX(
        m_nMaxValue == 0 ? 0.0f : fFull * static_cast<float>(m_nCurValue) / static_cast<float>(m_nMaxValue));
}
