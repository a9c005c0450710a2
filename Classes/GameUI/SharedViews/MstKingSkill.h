#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKILL_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKILL_H

#include "cocos2d.h"

class SkillBaseVo;

// The square icon of a king's skill (66 x 66): the picture, a shade when the skill waits for an activation
// condition, a selection mark and the title of its kind hanging below.
class MstKingSkill : public cocos2d::CCNode
{
public:
    static const int kIconSize = 66;

    // Null without a skill.
    static MstKingSkill* create(SkillBaseVo* pSkillVo);
    virtual bool initWithSkillVo(SkillBaseVo* pSkillVo);

    SkillBaseVo* getSkillBaseVo() const { return m_pSkillVo; }
    void setSkillSelect(bool bSelect);

    cocos2d::CCNode* getIcon() const { return m_pIcon; }
    cocos2d::CCNode* getConditionMark() const { return m_pConditionMark; }
    cocos2d::CCNode* getSelectMark() const { return m_pSelectMark; }
    cocos2d::CCNode* getTitle() const { return m_pTitle; }

private:
    // Takes the old node of a kind off before its new one comes.
    void replace(cocos2d::CCNode*& pSlot, cocos2d::CCNode* pNew);

    SkillBaseVo* m_pSkillVo = nullptr;
    cocos2d::CCNode* m_pIcon = nullptr;
    cocos2d::CCNode* m_pConditionMark = nullptr;
    cocos2d::CCNode* m_pSelectMark = nullptr;
    cocos2d::CCNode* m_pTitle = nullptr;
};

#endif
