#ifndef GAMEMODULE_GAMEFIGHT_SKILLCHOICE_H
#define GAMEMODULE_GAMEFIGHT_SKILLCHOICE_H

// Apart from the skill bar, so the play modes name what they hear of it without the bar's view.

class SkillButton;

// Told which skill button the player (or the automatic rule) chose.
class ISkillOptBar
{
public:
    virtual void onSkillButtonSelected(SkillButton* pButton) = 0;

protected:
    ~ISkillOptBar() = default;
};

#endif
