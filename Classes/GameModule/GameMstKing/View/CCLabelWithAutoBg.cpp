/*
 * Fits a background sprite to a text. createWithBgPath makes an empty label and remembers the
 * frame name; the sprite first appears in setLabelContent, which measures the text, replaces the
 * sprite and has autoAdjustPosition lay both out. Label and sprite are children of the node, which
 * keeps them alive.
 */
#include "GameModule/GameMstKing/View/CCLabelWithAutoBg.h"

#include "Common/Units/ColorUtils.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kFontSize = 22;
}  // namespace GAME_UNITY_ID

// Room around the text.
const float kPadWidth = 16;
const float kPadHeight = 2;
}  // namespace

CCLabelWithAutoBg* CCLabelWithAutoBg::createWithBgPath(const char* pszBgFrame, const CCSize& size)
{
    CCLabelWithAutoBg* pNode = new CCLabelWithAutoBg();
    if (!pNode->init() || !pNode->initWithBgPath(pszBgFrame, size)) {
        delete pNode;
        return nullptr;
    }
    pNode->autorelease();
    return pNode;
}

// The size given here lasts until the first setLabelContent, which overwrites it.
bool CCLabelWithAutoBg::initWithBgPath(const char* pszBgFrame, const CCSize& size)
{
    m_strBgFrame = pszBgFrame ? pszBgFrame : "";
    m_size = size;
    m_pLabel = ComponentFactory::createLabelTTF("", CCPointZero, gLightColor, GAME_UNITY_ID::kFontSize, kCCTextAlignmentLeft);
    addChild(m_pLabel, 1);
    return true;
}

void CCLabelWithAutoBg::setLabelContent(const std::string& strText, const ccColor3B& color)
{
    m_pLabel->setColor(color);
    m_pLabel->setString(strText.c_str());
    // Measured after setString, since the content size follows the text. A text of 60 by 26 makes
    // the node 76 by 28.
    const CCSize text = m_pLabel->getContentSize();
    m_size = CCSize(text.width + kPadWidth, text.height + kPadHeight);

    // The old sprite leaves first, or backgrounds would pile up behind the label.
    if (m_pBackground) m_pBackground->removeFromParentAndCleanup(true);
    m_pBackground = CCSprite::createWithSpriteFrameName(m_strBgFrame.c_str());
    if (m_pBackground) {
        const CCSize frame = m_pBackground->getContentSize();
        // A wanted width of 76 over a frame 38 wide gives a scale of 2; a frame without width
        // would divide by zero.
        if (frame.width > 0) m_pBackground->setScaleX(m_size.width / frame.width);
        if (frame.height > 0) m_pBackground->setScaleY(m_size.height / frame.height);
        addChild(m_pBackground, 0);
    } else {
        CCLog("CCLabelWithAutoBg: frame \"%s\" is not cached; the text has no background", m_strBgFrame.c_str());
    }
    autoAdjustPosition();
}

void CCLabelWithAutoBg::autoAdjustPosition()
{
    setContentSize(m_size);
    if (m_pBackground) {
        m_pBackground->setAnchorPoint(CCPoint(1, 0));
        m_pBackground->setPosition(CCPoint(m_size.width, 0));
    }
    m_pLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pLabel->setPosition(CCPoint(m_size.width / 2, m_size.height / 2));
}
