#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERSKILL_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERSKILL_H

#include "CCNode.h"
#include "Common/Notify.h"
#include "cocos-fwd.h"

class SkillBaseVo;

class SkillBaseVo;

// Told which skill icon was tapped.
class IOnClickSkillEvent
{
public:
    virtual void onClickSkill(SkillBaseVo* pSkill) = 0;

protected:
    ~IOnClickSkillEvent() = default;
};

// One skill icon of a skill row, 66 x 66 around the node's origin, with its selection light, the mark of
// a skill that needs a condition and the title of its kind. While registered it takes the taps on its
// light's square.
class TeamPlayerSkill : public cocos2d::CCNode
{
public:
    ~TeamPlayerSkill() override;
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
    bool hasConditionMark() const;

    // Registers with the touch dispatcher (priority 0, swallowing) or leaves it; once each way.
    void setTouchRegistered(bool bOn);
    bool isTouchRegistered() const { return m_bRegistered; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    NotifyContainer<IOnClickSkillEvent> m_clickEvents;

private:
    SkillBaseVo* m_pSkillVo = nullptr;
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pLight = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pCondition = nullptr;
    cocos2d::CCSprite* m_pTitle = nullptr;
    bool m_bRegistered = false;
    int m_nSkillBaseId = 0;
};

#endif
