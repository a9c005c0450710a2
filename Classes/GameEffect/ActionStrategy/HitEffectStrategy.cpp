// What a unit shows when something happens to it: hits, buffs, damage or healing over time, attribute
// changes, its bars and its revival.

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/DataStore.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "GameEffect/ActionStrategy/ActionStrategyConstants.h"
#include "GameEffect/ActionStrategy/DamageSegments.h"
#include "GameEffect/ActionStrategy/EffectList.h"
#include "GameEffect/ActionStrategy/TreeParts.h"
#include "GameEffect/ArmatureLabelEffect.h"
#include "GameEffect/ArmatureLabelFactory.h"
#include "GameEffect/EffectPosition.h"
#include "GameEffect/GameEffect.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameEffect/ShouJiArmatureEffect.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FightProtocol;
using TreeParts::addIfAny;
using TreeParts::isFlipped;

namespace {

// Keys under which a record carries the unit's bar values; any of the four may be absent.
const int kHitPointKey = 2000;
const int kMaxHitPointKey = 2001;
const int kManaKey = 2002;
const int kMaxManaKey = 2003;
const int kReduceCoolDownKey = 6500;
// An attribute change with this key shows nothing and is skipped by makeAttrEffect.
const int kIgnoredKey = 6501;

// Bits of hitFlags, so several can hold at once: 3 is both critical and blocked.
const int kFlagCritical = 1;
const int kFlagBlocked = 2;
const int kFlagDodged = 8;
const int kFlagImageLabel = 16;

// Indexes passed with kImageLabel to choose which picture the label shows.
const int kImageBuff = 2;
const int kImageDodge = 8;
const int kImageFlag = 9;
const char* const kImageLabel = "px_5";
const char* const kHealEffect = "s_101_1_1";
const float kSegmentDelay = 0.4f;

// Shared by all builders here: makeEffect logs with it and makeAttrEffect sends cool-down changes
// to it. It must therefore be set before the parts of an action are built.
int s_nCurrentSkillId = 0;

// The record's value of the key, or the keep marker when the record does not carry it.
int valueOrKeep(const DataEntry& attributes, int nKey)
{
    // The lookup is not callable on a const entry, hence the cast; the value is only read.
    KeyValue* pValue = const_cast<DataEntry&>(attributes).valueForKey(nKey);
    return pValue ? static_cast<int>(*pValue) : UnitHPMPChange::kKeepValue;
}

// Dead only by a hit-point value the record carries.
bool killedBy(const DataEntry& attributes)
{
    // The marker is tested first so that a record without hit points can't be taken for a death,
    // whatever number the marker is.
    const int nHitPoints = valueOrKeep(attributes, kHitPointKey);
    return nHitPoints != UnitHPMPChange::kKeepValue && nHitPoints <= 0;
}

// The bars of a unit after the record's attributes.
CCAutoState* makeBarsOf(const std::vector<IkIvVO>& list, HeroUnit* pUnit, bool* pKilled = nullptr)
{
    // Turns the record's key and value pairs into an entry once, then uses it both for the death
    // test and for the bars. Callers that don't show a death leave pKilled out.
    DataEntry entry("attributes");
    Utils::dataEntryFromIkIvVector(list, entry);
    if (pKilled) *pKilled = killedBy(entry);
    return makeHPMPEffect(entry, pUnit);
}

HeroUnit* unitOf(const UnitIdVO& unit)
{
    // Null when the battle has no site for the id or the site holds no unit, so callers test one
    // pointer for both cases.
    FightSite* pSite = findUnitSite(unit);
    return pSite ? pSite->getHeroUnit() : nullptr;
}

// Overload for callers that hold a unit rather than a site; a null unit counts as not mirrored.
bool isFlipped(HeroUnit* pUnit)
{
    return pUnit && isFlipped(pUnit->getFightSite());
}

CCAutoState* nullIfEmpty(CCParallelState* pParallel)
{
    // Lets callers leave the part out through addIfAny instead of adding a group with no children.
    return pParallel->empty() ? nullptr : pParallel;
}

// The labels of the hit's damage segments, each segment's share truncated and the rest on the last.
void addDamageSegments(CCParallelState* pParallel, HeroUnit* pUnit, const ActionEffectSkillVO& effect)
{
    const int nSegments = effect.hitCount;
    // A hit count of 0 or less shows no figures; the caller still updates the bars from the
    // record.
    if (nSegments < 1) return;
    for (int i = 0; i < nSegments; ++i) {
        const int nValue = damageSegmentFigure(effect.damageValue, nSegments, i);
        // Small hits leave early segments without a figure: 2 damage over 3 segments gives 0, 0
        // and -2, so only the last one gets a label.
        if (nValue == 0) continue;
        UnitPosition* pPosition = UnitPosition::create(pUnit);
        const bool bCritical = (effect.hitFlags & kFlagCritical) != 0;
        ArmatureLabelEffect* pLabel = nullptr;
        // Blocked wins over critical in the choice of label. A hit with both flags shows the block
        // label and still moves the screen, as that step tests the critical flag by itself.
        if (effect.hitFlags & kFlagBlocked)
            pLabel = ArmatureLabelFactory::createBlock(pPosition, nValue);
        else if (bCritical)
            pLabel = ArmatureLabelFactory::createCrit(pPosition, nValue);
        else
            pLabel = ArmatureLabelFactory::createSubBlood(pPosition, nValue);
        if (bCritical) pParallel->addChildState(ScreenMove::create(pUnit));
        pParallel->addChildState(pLabel);
        if (i >= 1) {
            CCSerialState* pDelay = CCSerialState::create();
            pDelay->addChildState(DelayEffect::create(i * kSegmentDelay));
            pParallel->addChildState(pDelay);
        }
    }
}

}  // namespace

int getCurrentSkillId()
{
    return s_nCurrentSkillId;
}

void setCurrentSkillId(int nSkillId)
{
    s_nCurrentSkillId = nSkillId;
}

CCAutoState* makeEffect(FightSite* pSite, const std::string& strNames, const std::string& strDelays)
{
    // Without a site there is no unit to place the armatures on, so the names aren't even read.
    if (!pSite) return nullptr;
    CCParallelState* pParallel = CCParallelState::create();
    for (const EffectListEntry& entry : readEffectList(strNames, strDelays, s_nCurrentSkillId)) {
        CCSerialState* pSerial = CCSerialState::create();
        // Each armature has its own serial state, so a wait holds back that armature alone while
        // the others in the group run on.
        if (entry.fDelay > 0.0f) pSerial->addChildState(DelayEffect::create(entry.fDelay));
        pSerial->addChildState(ShouJiArmatureEffect::create(entry.strName.c_str(),
                                                            UnitPosition::create(pSite->getHeroUnit()),
                                                            isFlipped(pSite), entry.eLayer, ccp(0.5f, 0.5f)));
        pParallel->addChildState(pSerial);
    }
    return nullIfEmpty(pParallel);
}

// Shows one struck unit as a group playing together: the skill's hit armatures plus either a dodge
// or the damage with its consequences. The hit armatures are added before the dodge test, so a
// dodged hit shows them too.
CCAutoState* makeSkillEffect(HeroUnit* pAttacker, int nSkillId, const ActionEffectSkillVO& effect)
{
    CC_UNUSED_PARAM(pAttacker);
    FightSite* pSite = findUnitSite(effect.target);
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(nSkillId);
    CCAssert(pSite && pSkill, "pTargetFightSite && pSkillBase");
    // Where asserts are compiled out, a missing unit site or unknown skill ends here with null,
    // and the caller shows nothing for this target.
    if (!pSite || !pSkill) return nullptr;
    HeroUnit* pUnit = pSite->getHeroUnit();

    CCParallelState* pParallel = CCParallelState::create();
    if (!pSkill->getEffectHit().empty())
        addIfAny(pParallel, makeEffect(pSite, pSkill->getEffectHit(), pSkill->getEffectHitDelay()));
    // A dodge leaves out figures, bars and death altogether, so attributes sent along with a
    // dodged hit are not applied here.
    if (effect.hitFlags & kFlagDodged) {
        pParallel->addChildState(CCParallelState::create(
            DodgeMove::create(pUnit),
            ArmatureLabelFactory::create(kImageLabel, UnitPosition::create(pUnit), kImageDodge, 1), nullptr));
    } else {
        if (effect.hitFlags & kFlagImageLabel)
            pParallel->addChildState(
                ArmatureLabelFactory::create(kImageLabel, UnitPosition::create(pUnit), kImageFlag, 1));
        addDamageSegments(pParallel, pUnit, effect);
        bool bKilled = false;
        // The bars take the record's values, not a sum worked out from damageValue. The same
        // values decide on death: a record with key 2000 at 0 sets bKilled, while one without that
        // key can't.
        pParallel->addChildState(makeBarsOf(effect.attributes, pUnit, &bKilled));
        pParallel->addChildState(BucketMove::create(pUnit));
        if (bKilled) pParallel->addChildState(UnitDead::create(pUnit));
    }
    return CCParallelState::create(pParallel, nullptr);
}

CCAutoState* makeBuffEffect(const ActionEffectBuffVO& buff)
{
    HeroUnit* pUnit = unitOf(buff.target);
    CCAssert(pUnit, "pTargetUnit");
    if (!pUnit) return nullptr;
    // Kinds 0 and 3 build the same effect with false, 1 and 4 with true, and 2 shows a picture
    // label. Other kinds give null, which makeBuffEffects leaves out.
    switch (buff.buffOp) {
        case 0:
        case 3:
            return UnitBuffEffect::create(pUnit, buff.buffId, false);
        case 1:
        case 4:
            return UnitBuffEffect::create(pUnit, buff.buffId, true);
        case 2:
            return ArmatureLabelFactory::create(kImageLabel, UnitPosition::create(pUnit), kImageBuff, 1);
        default:
            return nullptr;
    }
}

// Goes through the buffs in their own order and adds each once per matching kind, so a kind listed
// twice would add its buffs twice. Callers use the kinds to place groups of buffs at different
// points of an action.
CCAutoState* makeBuffEffects(const BuffEffectList& buffs, std::initializer_list<int> kinds)
{
    CCParallelState* pParallel = CCParallelState::create();
    for (const ActionEffectBuffVO& buff : buffs) {
        for (int nKind : kinds)
            if (buff.buffOp == nKind) addIfAny(pParallel, makeBuffEffect(buff));
    }
    return nullIfEmpty(pParallel);
}

CCAutoState* makeHPMPEffect(const DataEntry& attributes, HeroUnit* pUnit)
{
    // Both bars are always part of the result. A record that carries only key 2000 passes that
    // value for the hit points and the keep marker for the other three.
    return CCParallelState::create(
        UnitHPMPChange::create(pUnit, UnitHPMPChange::HP, valueOrKeep(attributes, kHitPointKey),
                               valueOrKeep(attributes, kMaxHitPointKey)),
        UnitHPMPChange::create(pUnit, UnitHPMPChange::MP, valueOrKeep(attributes, kManaKey),
                               valueOrKeep(attributes, kMaxManaKey)),
        nullptr);
}

// Builds a figure and new bars for each record, all in one group. The type chooses the figure: 1
// is plain loss, 3 poisoning and 2 healing. A record of another type shows no figure but still
// updates the bars and can still kill.
CCAutoState* makeDotEffect(const std::vector<ActionEffectDotVO>& dots)
{
    if (dots.empty()) return nullptr;
    CCParallelState* pParallel = CCParallelState::create();
    for (const ActionEffectDotVO& dot : dots) {
        FightSite* pSite = findUnitSite(dot.target);
        CCAssert(pSite, "pActionFightSite");
        // One record without a site is passed over; the units of the other records still show
        // theirs.
        if (!pSite) continue;
        HeroUnit* pUnit = pSite->getHeroUnit();
        UnitPosition* pPosition = UnitPosition::create(pUnit);
        if (dot.dotType == 1) {
            pParallel->addChildState(ArmatureLabelFactory::createSubBlood(pPosition, dot.damageValue));
        } else if (dot.dotType == 3) {
            pParallel->addChildState(ArmatureLabelFactory::createPoisoning(pPosition, dot.damageValue));
        } else if (dot.dotType == 2) {
            // In series, so the healing figure follows the healing armature instead of covering
            // it.
            CCSerialState* pHeal = CCSerialState::create();
            pHeal->addChildState(ArmatureEffect::create(kHealEffect, UnitPosition::create(pUnit), isFlipped(pSite),
                                                        EffectState::TOP_LAYER, ccp(0.5f, 0.5f)));
            pHeal->addChildState(ArmatureLabelFactory::createAddBlood(pPosition, dot.damageValue));
            pParallel->addChildState(pHeal);
        }
        bool bKilled = false;
        pParallel->addChildState(makeBarsOf(dot.attributes, pUnit, &bKilled));
        if (bKilled) pParallel->addChildState(UnitDead::create(pUnit));
    }
    return nullIfEmpty(pParallel);
}

// Shows attribute changes as labels, one serial state per record, so that one unit's labels follow
// each other while different records run side by side.
CCAutoState* makeAttrEffect(const std::vector<ActionEffectAttrVO>& changes)
{
    if (changes.empty()) return nullptr;
    CCParallelState* pParallel = CCParallelState::create();
    for (size_t r = 0; r < changes.size(); ++r) {
        HeroUnit* pUnit = unitOf(changes[r].target);
        CCAssert(pUnit, "pTargetUnit");
        if (!pUnit) continue;
        CCSerialState* pSerial = CCSerialState::create();
        for (const IkIvVO& change : changes[r].changes) {
            if (change.key == kIgnoredKey) continue;
            if (change.key == kReduceCoolDownKey) {
                // Goes straight into the group, not into the record's serial state, so the
                // cool-down change waits for no label. It applies to the current skill, whatever
                // the record's target is.
                pParallel->addChildState(ReduceCDEffect::create(s_nCurrentSkillId, change.value));
                continue;
            }
            ArmatureLabelEffect* pLabel = ArmatureLabelFactory::createAttrChange(
                change.value >= 0, UnitPosition::create(pUnit), change.key, change.value);
            // The factory may answer null for a key; skipping it before the delay is added avoids
            // an empty wait.
            if (!pLabel) continue;
            // The wait grows with the record's index: none for record 0, 0.4 s before each label
            // of record 1, 0.8 s for record 2.
            if (r >= 1) pSerial->addChildState(DelayEffect::create(r * kSegmentDelay));
            pSerial->addChildState(pLabel);
        }
        // A record made up only of ignored or cool-down keys leaves its serial state empty, and
        // that state is dropped.
        if (pSerial->getChildStateCount() > 0) pParallel->addChildState(pSerial);
    }
    return nullIfEmpty(pParallel);
}

// Combines damage or healing over time, attribute changes and the acting unit's own bars. The last
// part passes no pKilled, so a death in the action's own attributes isn't shown from here.
CCAutoState* makeActiveUnitEffects56(const UnitActionEventVO& action)
{
    CCParallelState* pParallel = CCParallelState::create();
    addIfAny(pParallel, makeDotEffect(action.effect5));
    addIfAny(pParallel, makeAttrEffect(action.effect6));
    // A type or id of 0 means the action names no acting unit, so its bars are left alone.
    if (action.unit.unitType != 0 && action.unit.unitId != 0) {
        HeroUnit* pUnit = unitOf(action.unit);
        // A unit that can't be found is only an error when there are attributes to show on it.
        CCAssert(pUnit || action.attributes.empty(), "pActionSite");
        if (pUnit) pParallel->addChildState(makeBarsOf(action.attributes, pUnit));
    }
    return nullIfEmpty(pParallel);
}

// Shows revived units: for each one the skill's hit armatures, the two revival armatures, the
// revival itself and its new bars, all starting together.
CCAutoState* makeActiveUnitEffects8(const UnitActionEventVO& action)
{
    if (action.effect8.empty()) return nullptr;
    SkillBaseVo* pSkill =
        action.skillId != 0 ? Singleton<SkillManager>::instance()->getSkillVoById(action.skillId) : nullptr;
    // A revival without skill shows only its own armatures.
    const std::vector<EffectListEntry> hits =
        pSkill ? readEffectList(pSkill->getEffectHit(), std::string(), action.skillId, false)
               : std::vector<EffectListEntry>();
    CCParallelState* pParallel = CCParallelState::create();
    for (const ActionEffectReliveVO& relive : action.effect8) {
        HeroUnit* pUnit = unitOf(relive.target);
        // A target without a unit is skipped without an assert, and the other revivals still show.
        if (!pUnit) continue;
        const bool bFlipped = isFlipped(pUnit);
        for (const EffectListEntry& hit : hits)
            pParallel->addChildState(ArmatureEffect::create(hit.strName.c_str(), UnitPosition::create(pUnit), bFlipped,
                                                            hit.eLayer, ccp(0.5f, 0.5f)));
        // One armature goes under the unit and one over it, so the unit stands between the two.
        // Both are preloaded by calcUnitActionResource whenever effect8 is filled.
        pParallel->addChildState(ArmatureEffect::create(ActionStrategyConstants::kReviveBottom,
                                                        UnitPosition::create(pUnit), bFlipped,
                                                        EffectState::BOTTOM_LAYER, ccp(0.5f, 0.5f)));
        pParallel->addChildState(ArmatureEffect::create(ActionStrategyConstants::kReviveTop,
                                                        UnitPosition::create(pUnit), bFlipped,
                                                        EffectState::TOP_LAYER, ccp(0.5f, 0.5f)));
        // The bars come from the revival record, so the unit returns with the values it carries.
        pParallel->addChildState(
            CCParallelState::create(UnitRelive::create(pUnit), makeBarsOf(relive.attributes, pUnit),
                                    nullptr));
    }
    return nullIfEmpty(pParallel);
}
