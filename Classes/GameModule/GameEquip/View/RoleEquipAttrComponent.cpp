/*
 * Builds one attribute row from three lasting labels and two sprites that are replaced on each
 * fill. setAttrContent looks up the attribute's description record for name and icon, writes the
 * numbers and creates the sprites; setOffsetAlign then places everything. That order matters,
 * because a sprite made by a later fill has no place in the row until the row is aligned again.
 */
#include "GameModule/GameEquip/View/RoleEquipAttrComponent.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/CommonModel.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kFontSize = 20;
const char* const kArrowFrame = "value_up.png";

// Null when the table has no such id or the record is of another type, so callers must test the
// result.
AttributeDescription* descriptionOf(int nAttrKey)
{
    return dynamic_cast<AttributeDescription*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(AttrDescription, nAttrKey));
}

// A sprite of the cached frame; null (logged) when the frame is not cached.
CCSprite* spriteOfFrame(const std::string& strFrame)
{
    CCSpriteFrame* pFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(strFrame.c_str());
    if (!pFrame) {
        CCLog("RoleEquipAttrComponent: frame \"%s\" is not loaded; not shown", strFrame.c_str());
        return nullptr;
    }
    return CCSprite::createWithSpriteFrame(pFrame);
}

// Takes the pointer by reference to clear the caller's member: the parent holds the sprite, and
// removing it may free it.
void removeSprite(CCSprite*& pSprite)
{
    if (pSprite) pSprite->removeFromParent();
    pSprite = nullptr;
}

}  // namespace

bool RoleEquipAttrComponent::init()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    m_pNameLabel = addLabel(gDarkYellow);
    m_pValueLabel = addLabel(gLightWhiteLabelContent);
    m_pGainLabel = addLabel(gQualityGreen);
    return true;
}

// The left-middle anchor makes the x given to setOffsetAlign the left edge of the text, with the
// text centred on the row's height.
CCLabelTTF* RoleEquipAttrComponent::addLabel(const ccColor3B& color)
{
    CCLabelTTF* pLabel = ComponentFactory::createLabelTTF("", CCPointZero, color, kFontSize, kCCTextAlignmentLeft);
    pLabel->setAnchorPoint(ccp(0, 0.5f));
    addChild(pLabel);
    return pLabel;
}

void RoleEquipAttrComponent::getIconStrByKey(int nAttrKey, std::string& strIcon)
{
    AttributeDescription* pDescription = descriptionOf(nAttrKey);
    strIcon = pDescription ? pDescription->getIcon() : "";
}

// Needs the labels made by init. An attribute without a description record gets an empty name and
// no icon, but its value and gain are still written.
void RoleEquipAttrComponent::setAttrContent(int nAttrKey, int nValue, int nGain)
{
    // The old icon goes even when this attribute has none: it belonged to another attribute.
    removeSprite(m_pIcon);
    std::string strIcon;
    getIconStrByKey(nAttrKey, strIcon);
    if (!strIcon.empty()) {
        m_pIcon = spriteOfFrame(strIcon);
        if (m_pIcon) {
            m_pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
            m_pIcon->setPosition(ccp(15, kHeight / 2));
            addChild(m_pIcon);
        }
    }
    AttributeDescription* pDescription = descriptionOf(nAttrKey);
    m_pNameLabel->setString(pDescription ? pDescription->getDescription().c_str() : "");
    m_pValueLabel->setString(Utils::convertToString(nValue).c_str());
    m_pGainLabel->setString(Utils::convertToString(nGain).c_str());

    removeSprite(m_pArrow);
    m_pArrow = spriteOfFrame(kArrowFrame);
    if (m_pArrow) {
        m_pArrow->setAnchorPoint(ccp(0, 0.5f));
        // A gain of 0 hides both the arrow and the gain label; the arrow is still created, so
        // getArrow is null only when its frame is not cached.
        m_pArrow->setVisible(nGain != 0);
        addChild(m_pArrow);
    }
    m_pGainLabel->setVisible(nGain != 0);
}

// Icon and arrow may be missing and are then skipped. With the row 30 high and fIconX 10, the
// icon's centre lands at (25, 15), while a label given x 40 starts at 40.
void RoleEquipAttrComponent::setOffsetAlign(float fIconX, float fNameX, float fValueX, float fArrowX, float fGainX)
{
    const float fY = getContentSize().height / 2;
    if (m_pIcon) m_pIcon->setPosition(ccp(fIconX + 15, fY));
    m_pNameLabel->setPosition(ccp(fNameX, fY));
    m_pValueLabel->setPosition(ccp(fValueX, fY));
    m_pGainLabel->setPosition(ccp(fGainX, fY));
    if (m_pArrow) m_pArrow->setPosition(ccp(fArrowX, fY));
}
