/*
 * Draws one skill's name into a label and its description, as rich text, into a box.
 * updateSkillDetail sets the name and passes the description on to updateDescDetail, which can
 * also be called alone and then leaves the name and the remembered record as they were.
 */
#include "GameUI/SharedViews/SkillDetailComponent.h"

#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// The skill name's colour: the gold of quality 5.
const int kTitleColourType = 5;
// Room left of the description box's width for the scroll margin.
const int kDescriptionMargin = 20;
}  // namespace

// The boxes are stored before init because init searches the title box for the label. They are
// plain pointers, so the layout must outlive this object, and a caller that keeps the autoreleased
// result must retain it.
SkillDetailComponent* SkillDetailComponent::create(Widget* pTitleBox, Widget* pContentBox)
{
    SkillDetailComponent* pDetail = new SkillDetailComponent();
    pDetail->m_pTitleBox = pTitleBox;
    pDetail->m_pContentBox = pContentBox;
    pDetail->init();
    pDetail->autorelease();
    return pDetail;
}

bool SkillDetailComponent::init()
{
    if (m_pTitleBox) m_pTitleLabel = bindWidget<Label>(m_pTitleBox, "lb_skill_name");
    return true;
}

void SkillDetailComponent::updateSkillDetail(SkillBaseVo* pSkill)
{
    m_pShownSkill = pSkill;
    if (m_pTitleLabel) {
        m_pTitleLabel->setColor(ColorUtils::getColor3BByType(kTitleColourType));
        m_pTitleLabel->setText(pSkill ? pSkill->getName() : std::string());
    }
    updateDescDetail(pSkill ? pSkill->getDescription() : std::string());
}

void SkillDetailComponent::updateDescDetail(const std::string& strDescription)
{
    if (!m_pContentBox) return;
    // Clearing comes before the check for empty text, so an empty description also removes the old
    // one.
    m_pContentBox->removeAllNodes();
    if (strDescription.empty()) return;
    const CCSize box = m_pContentBox->getSize();
    CCNode* pText = m_parser.parseSymbolFromString(strDescription.c_str(),
                                                   static_cast<int>(box.width) - kDescriptionMargin, nullptr, false);
    if (!pText) return;
    // The text starts at the top of the box.
    pText->setAnchorPoint(ccp(0, 0));
    // A box 200 high with text 60 high puts the text's lower edge at 140. Text 260 high gives -60
    // and runs out below the box.
    pText->setPosition(ccp(0, box.height - pText->getContentSize().height));
    m_pContentBox->addNode(pText);
}
