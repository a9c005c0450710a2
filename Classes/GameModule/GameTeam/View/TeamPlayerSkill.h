#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERSKILL_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERSKILL_H

#include "CCNode.h"

class SkillBaseVo;
namespace cocos2d {
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

// One skill icon of a skill row, 66 x 66 around the node's origin, with its selection light.
class TeamPlayerSkill : public cocos2d::CCNode
{
public:
    static const int kIconSize = 66;

    // A null record gives an empty icon.
    static TeamPlayerSkill* create(SkillBaseVo* pSkill);
    virtual bool initWithSkillVo(SkillBaseVo* pSkill);
    virtual int getSkillBaseId() const { return m_nSkillBaseId; }
    virtual void setSkillBaseId(int nSkillId) { m_nSkillBaseId = nSkillId; }

    void setSkillSelect(bool bSelect);
    bool isSkillSelected() const;
    // The world point lies on the icon.
    bool isHitOnSkill(const cocos2d::CCPoint& worldPoint);
    SkillBaseVo* getSkillVo() const { return m_pSkillVo; }

private:
    SkillBaseVo* m_pSkillVo = nullptr;
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pLight = nullptr;
    int m_nSkillBaseId = 0;
};

#endif
