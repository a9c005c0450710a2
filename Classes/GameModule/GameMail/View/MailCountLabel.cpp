/*
 * Draws a badge of a fixed-size picture with a number to its right, and hides the whole node while
 * the number is not above 0.
 */
#include "GameModule/GameMail/View/MailCountLabel.h"

#include <string>

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const float MailCountLabel::kIconSize = 28;

namespace {
namespace GAME_UNITY_ID {
const int kFontSize = 18;
const ccColor3B kCountColor = {255, 255, 0};
}  // namespace GAME_UNITY_ID

}  // namespace

bool MailCountLabel::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kIconSize, kIconSize));
    m_pIcon = CCSprite::createWithSpriteFrameName("icon_new.png");
    if (!m_pIcon) {
        CCLog("MailCountLabel: no sprite frame icon_new.png; the badge shows its count alone");
        m_pIcon = CCSprite::create();
    }
    m_pIcon->setAnchorPoint(CCPointZero);
    m_pIcon->setScaleX(m_pIcon->getContentSize().width > 0 ? kIconSize / m_pIcon->getContentSize().width : 1);
    m_pIcon->setScaleY(m_pIcon->getContentSize().height > 0 ? kIconSize / m_pIcon->getContentSize().height : 1);
    addChild(m_pIcon);
    m_pLabel = CCLabelTTF::create("0", szFontName, GAME_UNITY_ID::kFontSize);
    m_pLabel->setColor(GAME_UNITY_ID::kCountColor);
    m_pLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pLabel->setHorizontalAlignment(kCCTextAlignmentLeft);
    // The count reads beside the tag, level with its middle.
    m_pLabel->setPosition(ccp(kIconSize + 2, kIconSize / 2));
    addChild(m_pLabel);
    setLabelCount(0, false);
    return true;
}

void MailCountLabel::setLabelCount(int nCount, bool)
{
    m_nCount = nCount;
    // A negative count hides the badge like 0 does, yet getLabelCount still returns it unchanged.
    const bool bShown = nCount > 0;
    setVisible(bShown);
    m_pIcon->setVisible(bShown);
    // The temporary string lives until setString returns, so the label must take its own copy, as
    // CCLabelTTF does.
    m_pLabel->setString(bShown ? std::to_string(nCount).c_str() : "");
}
