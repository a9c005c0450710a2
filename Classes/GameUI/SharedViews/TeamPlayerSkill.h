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
// light's square, offered by the scene's router as drawn: a board over the row takes a tap there alone.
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
    // The icon's square, its size about the node's origin.
    cocos2d::CCNode* getHitArea() const { return m_pHitArea; }
    // The world point lies on the icon.
    bool isHitOnSkill(const cocos2d::CCPoint& worldPoint);
    SkillBaseVo* getSkillVo() const { return m_pSkillVo; }
    bool hasConditionMark() const;

    // Takes the touches the scene's router offers it, or none. An icon taking them and not chosen yet is a
    // control (ControlMark.h): a tap on it shows its skill.
    void setTouchRegistered(bool bOn);
    bool isTouchRegistered() const { return m_bRegistered; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    NotifyContainer<IOnClickSkillEvent> m_clickEvents;

private:
    void markPress();

    SkillBaseVo* m_pSkillVo = nullptr;
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pLight = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pCondition = nullptr;
    cocos2d::CCSprite* m_pTitle = nullptr;
    cocos2d::CCNode* m_pHitArea = nullptr;
    bool m_bRegistered = false;
    // Chosen, its light on (when the light's picture is there).
    bool m_bSelected = false;
    int m_nSkillBaseId = 0;
};

#endif
