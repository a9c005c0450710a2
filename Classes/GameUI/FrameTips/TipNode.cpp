/*
 * Shows one tip at a time in a bubble: a holder carries the background, and the background carries
 * an aligned row of labels and, for the network sign, a spinner. A show call empties the row,
 * fills it again and has regularContext size the bubble around it; a plain text tip then runs its
 * fades. The fades run separately on the background and on the row's items. The m_bNetWait flag
 * tells the network sign from other tips, so that stopNetWait leaves those alone.
 */
#include "GameUI/FrameTips/TipNode.h"

#include <algorithm>
#include <cmath>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kTipFontSize = 30.0f;
// The widest a tip's lettering runs on the 960-point screen; a longer text wraps to more lines.
const float kMaxContentWidth = 840.0f;
const CCPoint kHolderPosition = ccp(0, -20);

CCSequence* createFadeSequence(float fDelay)
{
    return CCSequence::create(CCFadeIn::create(0.1f), CCDelayTime::create(fDelay), CCFadeOut::create(0.5f), NULL);
}

// Wraps the texts of a tip wider than the screen allows into more lines: each gives up width in proportion
// to its own, the other items (the waiting spinner) keep theirs.
void fitTipContentWidth(CCNode* pContent)
{
    // The labels come here without set dimensions, so their widths are those of the unwrapped
    // text.
    float fTexts = 0, fOthers = 0;
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pContent->getChildren(), pObj)
    {
        CCNode* pItem = static_cast<CCNode*>(pObj);
        (dynamic_cast<CCLabelTTF*>(pItem) ? fTexts : fOthers) += pItem->getContentSize().width;
    }
    // Without any text there is nothing to wrap, and the division below would be by zero.
    if (fTexts <= 0 || fTexts + fOthers <= kMaxContentWidth) return;
    // Texts of 1200 and 400 beside a spinner of 40 leave 800 for 1600, a share of 0.5, so they
    // wrap at 600 and 200.
    const float fShare = std::max(0.0f, kMaxContentWidth - fOthers) / fTexts;
    CCARRAY_FOREACH(pContent->getChildren(), pObj)
    {
        CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(static_cast<CCNode*>(pObj));
        if (!pLabel) continue;
        pLabel->setHorizontalAlignment(kCCTextAlignmentCenter);
        // A height of 0 lets the label grow by as many lines as it needs; rounding down keeps the
        // sum within the limit.
        pLabel->setDimensions(CCSizeMake(std::floor(pLabel->getContentSize().width * fShare), 0));
    }
}

}  // namespace

TipNode::TipNode()
{
    m_pTipHolder = CCNode::create();
    m_pTipHolder->setPosition(kHolderPosition);
    addChild(m_pTipHolder);

    m_pTipBg = CCScale9Sprite::createWithSpriteFrameName("tips_bg.png");
    if (!m_pTipBg) {
        CCLog("TipNode: sprite frame tips_bg.png is not loaded");
        // The other methods use m_pTipBg unchecked, so an empty sprite stands in when the frame is
        // not loaded.
        m_pTipBg = CCScale9Sprite::create();
    }
    m_pTipBg->setContentSize(CCSizeMake(24, 44));
    m_pTipBg->ignoreAnchorPointForPosition(false);
    m_pTipBg->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTipBg->setPosition(CCPointZero);
    m_pTipHolder->addChild(m_pTipBg, 1);

    m_pTipContent = CCAlignNode::create();
    // As a child of the bubble, the row disappears along with it when the bubble is made
    // invisible.
    m_pTipBg->addChild(m_pTipContent);
}

float TipNode::getDisplayTime(const std::string& strText)
{
    // 45 bytes round up to five tens and give 2.5 seconds; 40 bytes or fewer give 2. Bytes are
    // counted, so a character that takes several in UTF-8 counts several times.
    float fTime = 0.5f * std::ceil(static_cast<float>(strText.size()) / 10.0f);
    return fTime < 2.0f ? 2.0f : fTime;
}

void TipNode::showTextTip(const char* pszText, const ccColor3B& color)
{
    const char* pszSafe = pszText ? pszText : "";
    m_bNetWait = false;
    clearContent();
    addContentLabel(pszSafe, color);
    regularContext();
    playFadeAction(getDisplayTime(pszSafe));
}

void TipNode::showCombinTextTip(const char* pszText1, const ccColor3B& color1, const char* pszText2,
                                const ccColor3B& color2)
{
    m_bNetWait = false;
    clearContent();
    addContentLabel(pszText1 ? pszText1 : "", color1);
    addContentLabel(pszText2 ? pszText2 : "", color2);
    regularContext();
}

void TipNode::showNetTip(const char* pszText)
{
    clearContent();
    m_bNetWait = true;
    CCSprite* pSpin = CCSprite::create((uiPath + "Common/loading_wait.png").c_str());
    // Without the picture the sign still appears, with its text alone.
    if (pSpin) {
        pSpin->runAction(CCRepeatForever::create(CCRotateTo::create(1.0f, 720.0f)));
        m_pTipContent->addChild(pSpin);
    }
    addContentLabel(pszText ? pszText : "", ccWHITE);
    regularContext();
}

void TipNode::showNetWaitForConnect()
{
    showNetTip(Singleton<LocalString>::instance()->getStringByKey("98_WaitForConnect"));
}

void TipNode::showNetWaitREQ()
{
    showNetTip(Singleton<LocalString>::instance()->getStringByKey("98_NetWaitForREQ"));
}

void TipNode::stopNetWait()
{
    // A reply that arrives after a text tip has replaced the sign must not cut that text short.
    if (m_bNetWait) stopTip();
}

void TipNode::stopTip()
{
    m_bNetWait = false;
    m_pTipBg->stopAllActions();
    m_pTipHolder->stopAllActions();
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pTipContent->getChildren(), pObj)
    {
        CCNode* pItem = static_cast<CCNode*>(pObj);
        pItem->setOpacity(0);
        pItem->stopAllActions();
    }
    // A fade may have been cut halfway, so the bubble returns to full opacity and is hidden by its
    // visible flag instead.
    m_pTipBg->setOpacity(255);
    m_pTipBg->setVisible(false);
    setVisible(false);
}

void TipNode::startStateAction(float fDelay)
{
    // An action runs on a single target, so the bubble and the items all get a sequence of their
    // own. No callback follows the fade: the nodes end at opacity 0 but still flagged visible.
    m_pTipBg->runAction(createFadeSequence(fDelay));
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pTipContent->getChildren(), pObj)
    {
        static_cast<CCNode*>(pObj)->runAction(createFadeSequence(fDelay));
    }
}

// The delay is ignored; the tip stops at once.
void TipNode::stopStateAction(float)
{
    m_pTipHolder->setPosition(kHolderPosition);
    stopTip();
}

void TipNode::playFadeAction(float fDelay)
{
    m_pTipHolder->setPosition(kHolderPosition);
    // Must come before the new fades, since it stops all actions, and before the visible flags are
    // set, since it clears them.
    stopTip();
    startStateAction(fDelay);
    m_pTipBg->setVisible(true);
    setVisible(true);
}

void TipNode::clearContent()
{
    // The cleanup also stops the items' actions, among them the spinner's endless rotation.
    m_pTipContent->removeAllChildrenWithCleanup(true);
}

CCLabelTTF* TipNode::addContentLabel(const char* pszText, const ccColor3B& color)
{
    CCLabelTTF* pLabel = CCLabelTTF::create(pszText, szFontName, kTipFontSize);
    pLabel->setAnchorPoint(ccp(0.5f, 0.5f));
    pLabel->setPosition(CCPointZero);
    pLabel->setColor(color);
    m_pTipContent->addChild(pLabel, 2);
    return pLabel;
}

void TipNode::regularContext()
{
    // Wrapping changes the labels' sizes, so it comes before the alignment, and the row's size is
    // read after both. A row of 200 by 36 gets a bubble of 230 by 56, with its middle at 115, 28.
    fitTipContentWidth(m_pTipContent);
    m_pTipContent->alignItemsHorizontallyWithPadding(0, true);
    const CCSize content = m_pTipContent->getContentSize();
    const CCSize bgSize = CCSizeMake(content.width + 30, content.height + 20);
    m_pTipBg->setContentSize(bgSize);
    m_pTipContent->ignoreAnchorPointForPosition(false);
    m_pTipContent->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTipContent->setPosition(ccp(bgSize.width * 0.5f, bgSize.height * 0.5f));
    m_pTipBg->setVisible(true);
    setVisible(true);
}
