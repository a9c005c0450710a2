/*
 * Builds a fixed-size icon from four child nodes, each kept in its own slot: the picture, the
 * condition shade, the selection mark and the title. They are added in that order, so the shade
 * and the mark draw over the picture. Setup can run again on the same icon, since a slot drops its
 * old node before it takes the new one. The skill record is stored without a retain, so it must
 * outlive the icon.
 */
#include "GameUI/SharedViews/MstKingSkill.h"

#include "CCConsole.h"
#include "Common/Common.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// A sprite of a picture file; an empty node (logged) when the picture cannot be read, so the icon keeps
// its place.
CCNode* pictureOrPlaceholder(const std::string& strPath)
{
    if (CCSprite* pSprite = CCSprite::create(strPath.c_str())) return pSprite;
    CCLog("MstKingSkill: picture \"%s\" cannot be read", strPath.c_str());
    return CCNode::create();
}

}  // namespace

MstKingSkill* MstKingSkill::create(SkillBaseVo* pSkillVo)
{
    MstKingSkill* pSkill = new MstKingSkill();
    // The object still has just its creation reference here, so a failed setup deletes it
    // directly; autorelease comes once both steps have succeeded.
    if (!pSkill->init() || !pSkill->initWithSkillVo(pSkillVo)) {
        delete pSkill;
        return nullptr;
    }
    pSkill->autorelease();
    return pSkill;
}

bool MstKingSkill::initWithSkillVo(SkillBaseVo* pSkillVo)
{
    if (!pSkillVo) return false;
    m_pSkillVo = pSkillVo;
    const float fSize = kIconSize;
    setContentSize(CCSize(fSize, fSize));

    CCNode* pIcon = pictureOrPlaceholder(uiPath + "skillIcon/" + pSkillVo->getSkillIcon() + pngExtension);
    pIcon->setAnchorPoint(CCPointZero);
    const CCSize iconSize = pIcon->getContentSize();
    // An empty placeholder measures 0 x 0 and must not reach the division. Width and height scale
    // apart: a 132 x 66 picture gets 0.5 and 1.
    if (iconSize.width > 0 && iconSize.height > 0) {
        pIcon->setScaleX(fSize / iconSize.width);
        pIcon->setScaleY(fSize / iconSize.height);
    }
    replace(m_pIcon, pIcon);

    CCNode* pCondition = ComponentFactory::createImageOrEmpty("skill_default.png", kIconSize, kIconSize);
    pCondition->setAnchorPoint(CCPointZero);
    pCondition->setVisible(!pSkillVo->getConActive().empty());
    replace(m_pConditionMark, pCondition);

    CCNode* pSelect = ComponentFactory::createImageOrEmpty("bg_light_yellow.png", kIconSize, kIconSize);
    pSelect->setAnchorPoint(CCPointZero);
    pSelect->setVisible(false);
    replace(m_pSelectMark, pSelect);

    CCNode* pTitle =
        pictureOrPlaceholder(uiPath + "skillIcon/skillTitle_" + Utils::convertToString(pSkillVo->getSkillIconType()) + pngExtension);
    pTitle->setAnchorPoint(CCPoint(0.5f, 1));
    pTitle->setPosition(CCPoint(fSize / 2, 0));
    replace(m_pTitle, pTitle);
    return true;
}

void MstKingSkill::replace(CCNode*& pSlot, CCNode* pNew)
{
    // The slot takes no reference of its own, so the old node may be freed here and the pointer
    // must be overwritten at once.
    if (pSlot) pSlot->removeFromParentAndCleanup(true);
    pSlot = pNew;
    addChild(pSlot);
}

void MstKingSkill::setSkillSelect(bool bSelect)
{
    if (m_pSelectMark) m_pSelectMark->setVisible(bSelect);
}
