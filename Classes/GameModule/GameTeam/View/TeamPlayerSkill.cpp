/*
 * Builds a skill icon as a node: the skill's picture stretched to a fixed square, with a hidden
 * light on top that marks the selection. The light's visibility is the whole selection state, so
 * setSkillSelect and isSkillSelected keep no flag of their own.
 */
#include "GameModule/GameTeam/View/TeamPlayerSkill.h"

#include "CCSprite.h"
#include "Common/Common.h"
#include "GameModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"

USING_NS_CC;

TeamPlayerSkill* TeamPlayerSkill::create(SkillBaseVo* pSkill)
{
    TeamPlayerSkill* pIcon = new TeamPlayerSkill();
    pIcon->init();
    // The result is ignored, so a null record still yields a node, without picture or light.
    pIcon->initWithSkillVo(pSkill);
    pIcon->autorelease();
    return pIcon;
}

bool TeamPlayerSkill::initWithSkillVo(SkillBaseVo* pSkill)
{
    m_pSkillVo = pSkill;
    if (!pSkill) return false;
    if (m_pIcon) m_pIcon->removeFromParent();
    m_pIcon = CCSprite::create((uiPath + "skillIcon/" + pSkill->getSkillIcon() + pngExtension).c_str());
    if (m_pIcon) {
        const CCSize size = m_pIcon->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Each axis is scaled on its own: a 132 x 88 picture gets 0.5 and 0.75 and fills 66 x
            // 66.
            m_pIcon->setScaleX(kIconSize / size.width);
            m_pIcon->setScaleY(kIconSize / size.height);
        }
        addChild(m_pIcon);
    }
    if (m_pLight) m_pLight->removeFromParent();
    m_pLight = ComponentFactory::createImage("bg_light_yellow.png", kIconSize, kIconSize);
    if (m_pLight) {
        m_pLight->setVisible(false);
        addChild(m_pLight);
    }
    m_nSkillBaseId = pSkill->getSkillId();
    setContentSize(CCSize(kIconSize, kIconSize));
    return true;
}

void TeamPlayerSkill::setSkillSelect(bool bSelect)
{
    if (m_pLight) m_pLight->setVisible(bSelect);
}

bool TeamPlayerSkill::isSkillSelected() const
{
    return m_pLight && m_pLight->isVisible();
}

bool TeamPlayerSkill::isHitOnSkill(const CCPoint& worldPoint)
{
    // The icon is centred on the node's origin.
    const float fHalf = kIconSize / 2.0f;
    // Both corners go through the node's transform, so the test follows its position and scale on
    // screen.
    const CCPoint origin = convertToWorldSpace(ccp(-fHalf, -fHalf));
    const CCPoint corner = convertToWorldSpace(ccp(fHalf, fHalf));
    return CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y).containsPoint(worldPoint);
}
