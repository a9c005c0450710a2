/*
 * Fills one row from an entry of three parts joined by "_": the first names the icon file, the
 * third is parsed as rich text. The row can be filled again, since each call clears it first.
 */
#include "GameModule/GameFight/View/SkillDescNode.h"

#include "Common/Common.h"
#include "Common/Units/Utils.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kIconWidth = 66;
const int kDescWidth = 350;
const size_t kEntryParts = 3;

}  // namespace

SkillDescNode::SkillDescNode() : m_pSkillIcon(nullptr), m_pDescNode(nullptr) {}

bool SkillDescNode::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSizeMake(kWidth, kHeight));
    return true;
}

bool SkillDescNode::setCompDetail(const std::string& strEntry)
{
    removeAllChildren();
    m_pSkillIcon = nullptr;
    m_pDescNode = nullptr;
    Utils::StringDeque descPool;
    Utils::split(strEntry, "_", descPool, true);
    // An underscore inside the description makes a fourth part, so such an entry is refused.
    if (descPool.size() != kEntryParts) return false;

    // At 420 x 60 the top edge is y 84, the icon is centred on x 50.4 and the text starts at x
    // 88.2. An icon 66 wide ends at 83.4, just short of the text.
    const CCSize size = getContentSize();
    // Both stand a little above the row, as the panel's rows overlap its head strip by design.
    const float fTop = size.height * 1.4f;
    m_pSkillIcon = CCSprite::create((uiPath + "skillIcon/" + descPool[0] + pngExtension).c_str());
    // A missing picture costs only the icon; the text is still added and the call succeeds.
    if (m_pSkillIcon) {
        const float fIconWidth = m_pSkillIcon->getContentSize().width;
        if (fIconWidth > 0) m_pSkillIcon->setScale(kIconWidth / fIconWidth);
        m_pSkillIcon->setAnchorPoint(ccp(0.5f, 1.0f));
        m_pSkillIcon->setPosition(ccp(size.width * 0.12f, fTop));
        addChild(m_pSkillIcon);
    }
    m_pDescNode = m_parser.parseSymbolFromString(descPool[2].c_str(), kDescWidth, nullptr, false);
    if (m_pDescNode) {
        m_pDescNode->setAnchorPoint(ccp(0.0f, 1.0f));
        m_pDescNode->setPosition(ccp(size.width * 0.21f, fTop));
        addChild(m_pDescNode);
    }
    return true;
}
