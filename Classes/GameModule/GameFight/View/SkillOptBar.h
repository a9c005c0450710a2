#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLOPTBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLOPTBAR_H

#include <map>

#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameFight/SkillChoice.h"

class SkillButton;

// The row of the monster king's skill buttons on the battle HUD. A tap chooses the round's skill; a press
// of half a second shows the skill's description and marks the sites it would hit; buttons cool down
// for rounds and lock while the king is down. The scene's router offers the bar touches as drawn, so
// what lies over it takes a touch there alone.
class SkillOptBar : public CCAlignNode
{
public:
    static SkillOptBar* create() { return createKept(new SkillOptBar()); }
    ~SkillOptBar() override;

    // The entries of the battle king's active skills in order; false, logged, when the role record, the
    // king's row or its skill row is missing.
    static bool getKingActiveSkills(Utils::StringDeque& entries);
    // Up to four buttons from the king's active skills.
    void setupSkillBall();
    // One more button for the skill at the end of the row; a second button of one skill is not the one
    // cool-downs of that skill reach.
    void addSkillButton(int nSkillId);
    // The first button of that skill; null for a skill without a button.
    SkillButton* getSkillButton(int nSkillId) const;
    const std::map<int, SkillButton*>& getSkillButtons() const { return m_skillButtons; }

    void setEnable(bool bEnable);
    void setDisable(bool bDisable) { setEnable(!bDisable); }
    void setDelegate(ISkillOptBar* pDelegate) { m_pDelegate = pDelegate; }
    ISkillOptBar* getDelegate() const { return m_pDelegate; }
    bool isEnable() const { return m_bEnable; }

    void lockSkillButton();
    void unlockAllSkillButton();
    void resetSkillButton();
    // The fourth button unless it cools down; else the button of the weakest living enemy's column + 1;
    // else the lowest-tag button that is not cooling; null (logged) when none is.
    SkillButton* getUsableSkillButton();
    void autoSelectSkillButton();
    void reduceCD(int nRounds);
    // The first button of that skill id; nothing for an id the bar has no button of.
    void setCD(int nSkillId, short nRounds);
    SkillButton* getHitedButton(const cocos2d::CCPoint& worldPoint);

    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    CountLock& getLock() { return m_lock; }
    SkillButton* getMainButton() const { return m_pMainButton; }
    SkillButton* getButtonByTag(int nTag);
    int getButtonCount() const;

    static const float kPressSeconds;

private:
    SkillOptBar();
    // Repeats every half second while a press lasts.
    void setButtonPress(float dt);
    // Ends a press: the description goes and nothing more repeats.
    void endPress();
    // The button of the weakest living enemy's column + 1, or null.
    SkillButton* weakestEnemyColumnButton();

    std::map<int, SkillButton*> m_skillButtons;
    SkillButton* m_pMainButton = nullptr;
    SkillButton* m_pTouchButton = nullptr;
    SkillButton* m_pPressButton = nullptr;
    bool m_bEnable = true;
    ISkillOptBar* m_pDelegate = nullptr;
    CountLock m_lock;
    // The director's scheduler the press repeat runs on, retained while it does.
    cocos2d::CCScheduler* m_pPressScheduler = nullptr;
};

#endif
