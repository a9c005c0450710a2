#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLDESCBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLDESCBAR_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"

// The skill list of the unit info panel: one row per skill of a king or hero, top to bottom.
class SkillDescBar : public CCAlignNode
{
public:
    CREATE_FUNC(SkillDescBar);
    bool init() override;

    // Rebuilds the rows from the skill text of the king (types 0 and 1) or the hero of that base id.
    void setDetial(int nBaseId, int nUnitType);
};

#endif
