/*
 * Builds a skill icon from layered child nodes and turns a touch on it into a notification and a
 * selection. initWithSkillVo fills the layers and may run again for another skill, replacing the
 * pictures but keeping the hit area. Selection and touch registration are separate flags, and a
 * change of either ends in markPress, which decides whether the icon counts as a control.
 */
#include "GameUI/SharedViews/TeamPlayerSkill.h"

#include "CCSprite.h"
#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

TeamPlayerSkill::~TeamPlayerSkill()
{
    setTouchRegistered(false);
}

TeamPlayerSkill* TeamPlayerSkill::create(SkillBaseVo* pSkill)
{
    TeamPlayerSkill* pIcon = new TeamPlayerSkill();
    pIcon->init();
    pIcon->initWithSkillVo(pSkill);
    pIcon->autorelease();
    return pIcon;
}

bool TeamPlayerSkill::initWithSkillVo(SkillBaseVo* pSkill)
{
    m_pSkillVo = pSkill;
    if (!pSkill) return false;
    // The layer pointers hold no reference, the child list does, so each old layer is removed
    // before its pointer is overwritten. A picture that cannot be made leaves null, which the
    // later tests skip.
    if (m_pIcon) m_pIcon->removeFromParent();
    m_pIcon = CCSprite::create((uiPath + "skillIcon/" + pSkill->getSkillIcon() + pngExtension).c_str());
    if (m_pIcon) {
        const CCSize size = m_pIcon->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Each axis is scaled on its own to fill 66 units: a 132 x 88 picture gets 0.5 and
            // 0.75.
            m_pIcon->setScaleX(kIconSize / size.width);
            m_pIcon->setScaleY(kIconSize / size.height);
        }
        addChild(m_pIcon);
    }
    if (m_pCondition) m_pCondition->removeFromParent();
    m_pCondition = ComponentFactory::createImage("skill_default.png", kIconSize, kIconSize);
    if (m_pCondition) {
        // The mark is only hidden for a skill without a condition, so hasConditionMark can read
        // its visibility.
        m_pCondition->setVisible(!pSkill->getConActive().empty());
        addChild(m_pCondition);
    }
    if (m_pLight) m_pLight->removeFromParent();
    m_pLight = ComponentFactory::createImage("bg_light_yellow.png", kIconSize, kIconSize);
    if (m_pLight) {
        m_pLight->setVisible(false);
        addChild(m_pLight);
    }
    if (m_pTitle) m_pTitle->removeFromParent();
    m_pTitle = CCSprite::create(
        (uiPath + "skillIcon/skillTitle_" + std::to_string(pSkill->getSkillIconType()) + pngExtension).c_str());
    if (m_pTitle) {
        // Anchored at its top middle and placed at y = -33, the title hangs just below the square.
        m_pTitle->setAnchorPoint(ccp(0.5f, 1.0f));
        m_pTitle->setPosition(ccp(0, -kIconSize / 2.0f));
        addChild(m_pTitle);
    }
    if (!m_pHitArea) {
        m_pHitArea = CCNode::create();
        m_pHitArea->setContentSize(CCSize(kIconSize, kIconSize));
        m_pHitArea->setPosition(ccp(-kIconSize / 2.0f, -kIconSize / 2.0f));
        addChild(m_pHitArea);
    }
    m_nSkillBaseId = pSkill->getSkillId();
    setContentSize(CCSize(kIconSize, kIconSize));
    // A new skill's light is off.
    m_bSelected = false;
    markPress();
    return true;
}

void TeamPlayerSkill::setSkillSelect(bool bSelect)
{
    m_bSelected = bSelect;
    if (m_pLight) m_pLight->setVisible(bSelect);
    markPress();
}

void TeamPlayerSkill::markPress()
{
    // The chosen skill's detail is shown already: a tap on it changes nothing.
    markAsControl(m_pHitArea, m_bRegistered && !isSkillSelected());
}

bool TeamPlayerSkill::isSkillSelected() const
{
    return m_bSelected;
}

bool TeamPlayerSkill::hasConditionMark() const
{
    return m_pCondition && m_pCondition->isVisible();
}

void TeamPlayerSkill::setTouchRegistered(bool bOn)
{
    // A repeated call changes nothing, so the destructor can call this whether or not touches were
    // on.
    if (bOn == m_bRegistered) return;
    m_bRegistered = bOn;
    setTouchEnabled(bOn);
    markPress();
}

bool TeamPlayerSkill::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!pTouch || !isHitOnSkill(pTouch->getLocation())) return false;
    SkillBaseVo* pSkill = m_pSkillVo;
    // Listeners run before the light goes on, so one that clears the selection of a whole row does
    // not leave the tapped icon dark.
    m_clickEvents.notifyInterface([pSkill](IOnClickSkillEvent* pListener) { pListener->onClickSkill(pSkill); });
    setSkillSelect(true);
    return true;
}

bool TeamPlayerSkill::isHitOnSkill(const CCPoint& worldPoint)
{
    // The icon is centred on the node's origin.
    const float fHalf = kIconSize / 2.0f;
    // Both corners go through the node's transform, so the test follows the icon's place and
    // scale: at scale 2 the square is 132 wide.
    const CCPoint origin = convertToWorldSpace(ccp(-fHalf, -fHalf));
    const CCPoint corner = convertToWorldSpace(ccp(fHalf, fHalf));
    return CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y).containsPoint(worldPoint);
}
