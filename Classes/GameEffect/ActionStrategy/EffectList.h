#ifndef GAMEEFFECT_ACTIONSTRATEGY_EFFECTLIST_H
#define GAMEEFFECT_ACTIONSTRATEGY_EFFECTLIST_H

#include <string>
#include <vector>

#include "GameEffect/EffectState.h"

// One armature of a skill's effect list, with the wait before it and the layer its name gives.
struct EffectListEntry
{
    std::string strName;
    float fDelay = 0.0f;
    EffectState::EffectLayer eLayer = EffectState::TOP_LAYER;
};

// Reads a "|"-separated list of armature names and its parallel list of delays in seconds. The fourth
// "_"-part of a name is its layer (0 under the units, 1 over them). What the designers may get wrong is
// logged with the skill and mended: a name that would leave the skill folder is left out, a name without
// a layer goes over the units, a missing delay counts as 0 and surplus ones are ignored, a delay of -1 or
// below plays without delay. A delay of 0 waits 0.1 s; one between -1 and 0 does not wait.
std::vector<EffectListEntry> readEffectList(const std::string& strNames, const std::string& strDelays, int nSkillId,
                                            bool bWithDelays = true);

#endif
