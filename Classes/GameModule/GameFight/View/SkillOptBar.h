#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLOPTBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLOPTBAR_H

#include <map>

#include "cocos2d.h"

// The row of the monster king's skill buttons on the battle HUD. So far it holds what the battle's
// events change on each button, its cool-down in rounds and its lock; the buttons' looks and the
// player's choice come with the rest of the HUD.
class SkillOptBar : public cocos2d::CCNode
{
public:
    struct SkillButtonState
    {
        // Rounds left of the cool-down.
        float m_fCD = 0.0f;
        bool m_bCooling = false;
        bool m_bLocked = false;
    };

    static SkillOptBar* create();

    // A button for the skill, usable; a second add of one skill keeps the first.
    void addSkillButton(int nSkillId);
    // Every button locks, while the king is down.
    void lockSkillButton();
    void unlockAllSkillButton();
    // Starts the skill's cool-down; a negative count leaves it usable; no button of that skill: nothing.
    void setCD(int nSkillId, short nRounds);
    // Lowers every cooling button by that many rounds.
    void reduceCD(int nRounds);

    // Null for a skill without a button.
    const SkillButtonState* getSkillButton(int nSkillId) const;
    const std::map<int, SkillButtonState>& getSkillButtons() const { return m_skillButtons; }

private:
    static void onCDSchedule(SkillButtonState& button, float fRounds);

    // By ascending skill id.
    std::map<int, SkillButtonState> m_skillButtons;
};

#endif
