#ifndef GAMEEFFECT_ACTIONSTRATEGY_ACTIONSTRATEGY_H
#define GAMEEFFECT_ACTIONSTRATEGY_ACTIONSTRATEGY_H

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"

class CCAutoState;
class CCParallelState;
class CCSerialState;
class DataEntry;
class FightSite;
class HeroUnit;

typedef std::vector<FightProtocol::ActionEffectSkillVO> SkillEffectList;
typedef std::vector<FightProtocol::ActionEffectBuffVO> BuffEffectList;
// Builds what the struck units show: (attacker, skill id, skill effects, buffs).
typedef CCAutoState* (*HitBuilder)(HeroUnit*, int, const SkillEffectList&, const BuffEffectList&);

// Turns one unit action of a server round into presentation states appended to the serial state, built
// on the battle's clock. The action is checked first: parts naming what the battle cannot show are
// logged and left out, and the rest still plays. Builders return autoreleased states, or null for
// nothing to show.
void doMakeFightEventActionOnce(const FightProtocol::UnitActionEventVO& action, CCSerialState* pSerial);

CCSerialState* makeActiveUnitAction(const FightProtocol::UnitActionEventVO& action, bool bActive);
CCParallelState* makeAttackAction(const FightProtocol::UnitActionEventVO& action, HitBuilder hitBuilder);
CCAutoState* makeNearAttackAction(const FightProtocol::UnitActionEventVO& action);
FightSite* getTargetFightSite(const SkillEffectList& effects);
CCAutoState* makeBulletEffect(HeroUnit* pAttacker, int nSkillId, const SkillEffectList& effects,
                              const BuffEffectList& buffs);
CCAutoState* makeSkillEffectsAndBuffers(HeroUnit* pAttacker, int nSkillId, const SkillEffectList& effects,
                                        const BuffEffectList& buffs);
CCAutoState* makeSummonAction(const std::vector<FightProtocol::ActionEffectCallUpVO>& callUps);

// What a unit shows when struck, buffed, hurt or healed over time, changed or revived.
CCAutoState* makeSkillEffect(HeroUnit* pAttacker, int nSkillId, const FightProtocol::ActionEffectSkillVO& effect);
// One serial state per effect name, each after its delay; names that cannot be shown are left out.
CCAutoState* makeEffect(FightSite* pSite, const std::string& strNames, const std::string& strDelays);
CCAutoState* makeBuffEffect(const FightProtocol::ActionEffectBuffVO& buff);
// Buffs of the given kinds together; null when none of them is shown.
CCAutoState* makeBuffEffects(const BuffEffectList& buffs, std::initializer_list<int> kinds);
CCAutoState* makeHPMPEffect(const DataEntry& attributes, HeroUnit* pUnit);
CCAutoState* makeDotEffect(const std::vector<FightProtocol::ActionEffectDotVO>& dots);
CCAutoState* makeAttrEffect(const std::vector<FightProtocol::ActionEffectAttrVO>& changes);
CCAutoState* makeActiveUnitEffects56(const FightProtocol::UnitActionEventVO& action);
CCAutoState* makeActiveUnitEffects8(const FightProtocol::UnitActionEventVO& action);

// The skill id of the last action with a skill that was built; attribute changes lower its cool-down.
int getCurrentSkillId();
void setCurrentSkillId(int nSkillId);

#endif
