#ifndef GAMEMODULE_GAMETEAM_VIEW_SKILLDETAILCOMPONENT_H
#define GAMEMODULE_GAMETEAM_VIEW_SKILLDETAILCOMPONENT_H

#include "CCObject.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"

class SkillBaseVo;

// The name and rich-text description of one skill, drawn into a title box (with its "lb_skill_name")
// and a description box of a layout.
class SkillDetailComponent : public cocos2d::CCObject
{
public:
    // Either box may be null: that part is then not shown.
    static SkillDetailComponent* create(cocos2d::ui::Widget* pTitleBox, cocos2d::ui::Widget* pContentBox);
    virtual bool init();

    // A null record empties the name and the description.
    void updateSkillDetail(SkillBaseVo* pSkill);
    void updateDescDetail(const std::string& strDescription);
    // The record last shown; null when none or after an empty one.
    SkillBaseVo* getShownSkill() const { return m_pShownSkill; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pTitleLabel; }

private:
    cocos2d::ui::Widget* m_pTitleBox = nullptr;
    cocos2d::ui::Widget* m_pContentBox = nullptr;
    cocos2d::ui::Label* m_pTitleLabel = nullptr;
    SkillBaseVo* m_pShownSkill = nullptr;
    CCSymbolParser m_parser;
};

#endif
