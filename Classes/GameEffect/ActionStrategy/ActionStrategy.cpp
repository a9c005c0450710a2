/*
 * Builds the tree of states that shows one unit action of a battle round.
 * doMakeFightEventActionOnce filters the action, announces a new round and appends the parts to
 * the caller's serial state. An action with a skill goes through makeActiveUnitAction, which
 * chooses between ranged and melee; the attack itself comes from makeAttackAction, with hits and
 * further effects hung under its attack event. A builder with nothing to show returns null, which
 * hangUnder skips and addIfAny is there to absorb. Summoned units get their sites while the tree
 * is being built, not when their effect plays.
 */
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "CCLogDetail.h"

#include "CCTime.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/DataStore.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "GameEffect/ActionStrategy/ActionStrategyConstants.h"
#include "GameEffect/ActionStrategy/EffectList.h"
#include "GameEffect/ActionStrategy/TreeParts.h"
#include "GameEffect/EffectPosition.h"
#include "GameEffect/GameEffect.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FightProtocol;
using TreeParts::addIfAny;
using TreeParts::isFlipped;

namespace {

// Values of the skill's getEffect: 1 attacks from where the unit stands, 2 moves it to the target
// first.
const int kAttackRanged = 1;
const int kAttackMelee = 2;
// Both icon types start a cool-down on the player's skill bar; only type 3 asks for the stunt
// animation.
const int kIconTypeKing = 1;
const int kIconTypeStunt = 3;
const char* const kSkillStart = "s_0_1";
// Serves both as the argument of the summoning AttackEffect and as the event its summons hang
// under, so the two uses cannot drift apart.
const char* const kSummonEvent = "attack_zh";
const CCPoint kMiddle(0.5f, 0.5f);
// The middle of a 960 by 640 area. It is fixed, while the skill's own eyes effect is placed from
// the window size.
const CCPoint kCloseUpPoint(480.0f, 320.0f);

double millisecondsSince(cc_timeval start)
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, nullptr);
    return CCTime::timersubCocos2d(&start, &now);
}

// The id is compared only for unit type 0, so a unit of another type with the same number is not
// taken for the player. Without hero data the answer is false.
bool isOwnRole(const UnitIdVO& unit)
{
    if (unit.unitType != 0) return false;
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    return pHero && pHero->getLongAttribute(RoleKey::kPlayerId) == unit.unitId;
}

// Starts pHung when pState raises the named event. A null pHung is ignored, so callers can pass a
// builder's result straight in.
void hangUnder(CCAutoState* pState, const char* pszEvent, CCAutoState* pHung)
{
    if (pHung) pState->getStateEventSlot()->addStateEventTrigger(StateEventTrigger::create(pszEvent, pHung));
}

// Every buff of one struck unit (every one when the unit's type is negative) of the kinds shown with hits.
BuffEffectList buffsOf(const BuffEffectList& buffs, const UnitIdVO& unit)
{
    BuffEffectList own;
    for (const ActionEffectBuffVO& buff : buffs)
        if (unit.unitType < 0 || (buff.target.unitType == unit.unitType && buff.target.unitId == unit.unitId))
            own.push_back(buff);
    return own;
}

// The close-up of a stunt: the king's eyes in the middle of the screen, or the skill start on a pet.
CCAutoState* makeCloseUp(HeroUnit* pUnit, FightSite* pSite)
{
    if (pUnit->getType() >= 2)
        return ArmatureEffect::create(kSkillStart, UnitPosition::create(pUnit), isFlipped(pSite),
                                      EffectState::TOP_LAYER, kMiddle);
    const std::string strEyes = pUnit->getEyesId();
    // Null means no close-up: the stunt still plays, because hangUnder skips it.
    if (strEyes.empty() || !isUsableArmatureName(strEyes, "unit eyes of", pUnit->getType())) return nullptr;
    return ArmatureEffect::create(strEyes.c_str(), AnyPosition::create(kCloseUpPoint), isFlipped(pSite),
                                  EffectState::TOP_LAYER, kMiddle);
}

}  // namespace

// Appends to pSerial and leaves whatever it already holds in place. The build runs between
// beginFightMode and endFightMode, so an early return added in between would leave the fight mode
// open.
void doMakeFightEventActionOnce(const UnitActionEventVO& source, CCSerialState* pSerial)
{
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->beginFightMode();
    cc_timeval start;
    CCTime::gettimeofdayCocos2d(&start, nullptr);

    // Everything below reads this filtered copy; the builders count on its units, skill and
    // positions having been tested.
    const UnitActionEventVO action = checkUnitAction(source);
    std::map<int, bool>& rounds = pManager->getAnnouncedRounds();
    // The map belongs to FightManager and outlives this call, so only the first action of a round
    // adds the announcement.
    if (rounds.find(action.round) == rounds.end()) {
        pSerial->addChildState(EffectRound::create(action.round));
        rounds[action.round] = true;
    }
    const bool bOwnRole = isOwnRole(action.unit);
    IBattleStage* pStage = &battleStage();
    if (bOwnRole)
        pSerial->addChildState(CallFuncState::create(pStage, callfunc_selector(IBattleStage::leaderAttackStarted)));

    // Also 0 when checkSkill refused the skill; such an action still shows its other effects
    // through the second branch.
    if (action.skillId != 0) {
        addIfAny(pSerial, makeActiveUnitAction(action, true));
    } else {
        // Without an attack there is no hit to wait for, so all five buff kinds are shown here.
        // With a skill, kinds 0 and 1 come before the skill start and 2 to 4 come with the hits.
        addIfAny(pSerial, makeBuffEffects(action.effect4, {0, 1, 2, 3, 4}));
        addIfAny(pSerial, makeActiveUnitEffects56(action));
        addIfAny(pSerial, makeSummonAction(action.effect7));
        addIfAny(pSerial, makeActiveUnitEffects8(action));
    }
    pSerial->addChildState(AttackSiteState::create());
    if (bOwnRole)
        pSerial->addChildStateToFront(
            CallFuncState::create(pStage, callfunc_selector(IBattleStage::leaderAttackFinished)));

    pManager->endFightMode();
    cocos2d::CCLogDetail("----------------------------");
    cocos2d::CCLogDetail("make action cost: %.2f ms\n", millisecondsSince(start));
    cocos2d::CCLogDetail("----------------------------");
}

// Builds the whole course of a skill action: early buffs, skill start, optional eyes, skill name,
// summons, the attack and the return to standing. States are appended in that order, so moving a
// line changes what the player sees first.
CCSerialState* makeActiveUnitAction(const UnitActionEventVO& action, bool)
{
    setCurrentSkillId(action.skillId);
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(action.skillId);
    FightSite* pSite = findUnitSite(action.unit);
    CCAssert(pSkill && pSite, "pSkillBase && pActionFightSite");
    // CCAssert vanishes in release builds, so this test is what keeps a null skill or site from
    // being used there.
    if (!pSkill || !pSite) return nullptr;
    HeroUnit* pUnit = pSite->getHeroUnit();

    const int nIconType = pSkill->getSkillIconType();
    // Only the player's own king and stunt skills touch the bar. The bar is given one more than
    // the action's value: a coolDown of 2 is set as 3. The bar itself may be absent.
    if (isOwnRole(action.unit) && (nIconType == kIconTypeKing || nIconType == kIconTypeStunt)) {
        SkillOptBar* pBar = battleStage().skillBar();
        if (pBar) pBar->setCD(action.skillId, static_cast<short>(action.coolDown + 1));
    }

    CCSerialState* pSerial = CCSerialState::create();
    // Kinds 2 to 4 are left for the hit builders; adding them here too would show them twice.
    addIfAny(pSerial, makeBuffEffects(action.effect4, {0, 1}));
    pSerial->addChildState(CCParallelState::create(
        ArmatureEffect::create(kSkillStart, UnitPosition::create(pUnit), isFlipped(pSite), EffectState::TOP_LAYER,
                               kMiddle),
        nullptr));
    const std::string strEyes = pSkill->getEffectEyes();
    if (!strEyes.empty() && isUsableArmatureName(strEyes, "skill", action.skillId)) {
        const CCSize winSize = CCDirector::sharedDirector()->getWinSize();
        pSerial->addChildState(ArmatureEffect::create(strEyes.c_str(),
                                                      AnyPosition::create(ccp(winSize.width * 0.5f, winSize.height * 0.5f)),
                                                      false, EffectState::TOP_LAYER, kMiddle));
    }
    pSerial->addChildState(JiNengMingZiState::create(pSite, action.skillId, isFlipped(pSite)));
    if (!action.effect7.empty()) {
        AttackEffect* pSummon = AttackEffect::create(pUnit, kSummonEvent);
        // makeSummonAction runs now and creates the units and sites; only its effect waits for the
        // event.
        hangUnder(pSummon, kSummonEvent, makeSummonAction(action.effect7));
        pSerial->addChildState(pSummon);
        pSerial->addChildState(BodyMovementEffect::create(pUnit, STAND));
    }
    // An unknown kind loses the attack and what would hang under it, but the skill start, the name
    // and the states after it remain.
    const int nAttackKind = pSkill->getEffect();
    if (nAttackKind == kAttackRanged)
        addIfAny(pSerial, makeAttackAction(action, makeBulletEffect));
    else if (nAttackKind == kAttackMelee)
        addIfAny(pSerial, makeNearAttackAction(action));
    else
        CCLog("ActionStrategy: round %d, unit %s: skill %d has attack kind %d; its attack left out", action.round,
              makeUnitID(action.unit.unitType, action.unit.unitId).c_str(), action.skillId, nAttackKind);
    pSerial->addChildState(AttackSiteState::create());
    pSerial->addChildState(BodyMovementEffect::create(pUnit, STAND));
    return pSerial;
}

// The hitBuilder decides how hits appear: makeBulletEffect for ranged attacks,
// makeSkillEffectsAndBuffers for melee. The attack animation, the further effects and the sound
// are the same for both.
CCParallelState* makeAttackAction(const UnitActionEventVO& action, HitBuilder hitBuilder)
{
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(action.skillId);
    FightSite* pSite = findUnitSite(action.unit);
    CCAssert(pSkill && pSite, "pSkillBase && pActionFightSite");
    if (!pSkill || !pSite) return nullptr;
    HeroUnit* pUnit = pSite->getHeroUnit();

    CCAutoState* pAttack = nullptr;
    bool bStunt = pSkill->getSkillIconType() == kIconTypeStunt;
    // Falls back to the ordinary attack when the skin lacks the stunt's animations. Nothing else
    // is lost but the close-up, since the hits hang under kAttackEvent in either case.
    if (bStunt && !AttackEffectStunt::canPlayStunt(pUnit)) {
        CCLog("ActionStrategy: skin of unit %s has no black_start and black_end; skill %d plays an ordinary attack",
              makeUnitID(action.unit.unitType, action.unit.unitId).c_str(), action.skillId);
        bStunt = false;
    }
    BodyMovementEffect* pMovement = nullptr;
    if (bStunt) {
        AttackEffectStunt* pStunt = AttackEffectStunt::create(pUnit, BodyMovementEffect::kAttackEvent);
        hangUnder(pStunt, BodyMovementEffect::kBlackStartEvent, makeCloseUp(pUnit, pSite));
        pMovement = pStunt;
    } else {
        pMovement = AttackEffect::create(pUnit, BodyMovementEffect::kAttackEvent);
    }
    pMovement->setSkillBase(pSkill);
    pAttack = pMovement;
    // Three separate triggers on one event: if hitBuilder returns null, as for an unknown bullet
    // type, the other two still work.
    hangUnder(pAttack, BodyMovementEffect::kAttackEvent,
              hitBuilder(pUnit, action.skillId, action.effect3, action.effect4));
    hangUnder(pAttack, BodyMovementEffect::kAttackEvent, makeActiveUnitEffects56(action));
    hangUnder(pAttack, BodyMovementEffect::kAttackEvent, makeActiveUnitEffects8(action));

    CCSerialState* pSerial = CCSerialState::create();
    pSerial->addChildState(pAttack);
    // The attack sits in a parallel state so that the skill's extra effect and its sound run
    // beside it instead of after it.
    CCParallelState* pParallel = CCParallelState::create(pSerial, nullptr);
    if (!pSkill->getEffectIts().empty())
        addIfAny(pParallel, makeEffect(pSite, pSkill->getEffectIts(), pSkill->getEffectItsDelay()));
    if (pSkill->getEffectHitSound() != 0) pParallel->addChildState(EffectSound::create(pSkill->getEffectHitSound()));
    return pParallel;
}

// Takes the target of the first hit only, which is where a melee attacker moves; the other hits
// are still built by makeAttackAction. Null without hits.
FightSite* getTargetFightSite(const SkillEffectList& effects)
{
    if (effects.empty()) return nullptr;
    return findUnitSite(effects.front().target);
}

CCAutoState* makeNearAttackAction(const UnitActionEventVO& action)
{
    FightSite* pSite = findUnitSite(action.unit);
    CCAssert(pSite, "pActionFightSite");
    if (!pSite) return nullptr;
    FightSite* pTarget = getTargetFightSite(action.effect3);
    // The order move, attack, move back has to hold: the attack is meant to play at the target,
    // and the unit must end at its own place.
    if (pTarget) {
        CCSerialState* pSerial = CCSerialState::create();
        pSerial->addChildState(MoveToTargetEffect::create(pSite->getFightSiteNode(), pTarget->getFightSiteNode()));
        addIfAny(pSerial, makeAttackAction(action, makeSkillEffectsAndBuffers));
        pSerial->addChildState(MoveBackEffect::create(pSite->getHeroUnit()));
        return pSerial;
    }
    // Without a hit there is nobody to move to, so the attack plays on the spot. This test comes
    // before the one for effect8 because makeAttackAction includes the revivals as well.
    if (!action.effect5.empty()) return makeAttackAction(action, makeSkillEffectsAndBuffers);
    if (!action.effect8.empty()) return makeActiveUnitEffects8(action);
    return nullptr;
}

CCAutoState* makeSkillEffectsAndBuffers(HeroUnit* pAttacker, int nSkillId, const SkillEffectList& effects,
                                        const BuffEffectList& buffs)
{
    CCParallelState* pParallel = CCParallelState::create();
    // Kinds 0 and 1 are missing on purpose: makeActiveUnitAction has already placed them before
    // the skill start.
    addIfAny(pParallel, makeBuffEffects(buffs, {2, 3, 4}));
    for (const ActionEffectSkillVO& effect : effects) addIfAny(pParallel, makeSkillEffect(pAttacker, nSkillId, effect));
    return pParallel;
}

// Wraps the hits in the skill's bullet so that they show on arrival. Type 1 sends one bullet per
// hit, type 2 plays one full-screen effect for all of them. Without a usable bullet name the hits
// show directly, as in melee.
CCAutoState* makeBulletEffect(HeroUnit* pAttacker, int nSkillId, const SkillEffectList& effects,
                              const BuffEffectList& buffs)
{
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(nSkillId);
    CCAssert(pSkill, "pSkillBase");
    if (!pSkill) return nullptr;
    const std::string strBullet = pSkill->getEffectBullet();
    if (strBullet.empty() || !isUsableArmatureName(strBullet, "skill", nSkillId))
        return makeSkillEffectsAndBuffers(pAttacker, nSkillId, effects, buffs);
    const int nBulletType = pSkill->getEffectBulletType();
    if (nBulletType == 1) {
        CCParallelState* pParallel = CCParallelState::create();
        for (const ActionEffectSkillVO& effect : effects) {
            FightSite* pTarget = findUnitSite(effect.target);
            CCAssert(pTarget, "pTargetFightSite");
            if (!pTarget) continue;
            BulletEffect* pBullet =
                BulletEffect::create(strBullet.c_str(), UnitShootPosition::create(pAttacker),
                                     UnitHitPosition::create(pTarget->getHeroUnit()), false, EffectState::TOP_LAYER);
            hangUnder(pBullet, ArmatureEffect::kArrivalEvent, makeSkillEffect(pAttacker, nSkillId, effect));
            // Only the buffs of this bullet's target, so that they appear when the bullet reaches
            // that unit.
            hangUnder(pBullet, ArmatureEffect::kArrivalEvent,
                      makeBuffEffects(buffsOf(buffs, effect.target), {2, 3, 4}));
            pParallel->addChildState(pBullet);
        }
        return pParallel;
    }
    if (nBulletType == 2) {
        const CCSize winSize = WinEnv::originWinSize();
        FullScreenEffect* pFull = FullScreenEffect::create(
            strBullet.c_str(), AnyPosition::create(ccp(winSize.width * 0.5f, winSize.height * 0.5f)),
            isFlipped(pAttacker->getFightSite()), kMiddle);
        // There is a single arrival here, so all hits and all buffs hang under it together.
        hangUnder(pFull, ArmatureEffect::kArrivalEvent,
                  makeSkillEffectsAndBuffers(pAttacker, nSkillId, effects, buffs));
        return pFull;
    }
    CCLog("ActionStrategy: skill %d has bullet type %d; its hits are not shown", nSkillId, nBulletType);
    return nullptr;
}

// Creates a HeroUnit and a site for each summoned unit at once and returns the effect that brings
// them in. A unit whose model cannot be set up, or that gets no site, is passed over and the
// others go on.
CCAutoState* makeSummonAction(const std::vector<ActionEffectCallUpVO>& callUps)
{
    FightManager* pManager = Singleton<FightManager>::instance();
    IBattleStage& stage = battleStage();
    CCArray* pSites = CCArray::create();
    for (const ActionEffectCallUpVO& callUp : callUps) {
        for (const UnitAttributesVO& summoned : callUp.units) {
            DataEntry attributes("summon");
            Utils::dataEntryFromIkIvVector(summoned.attributes, attributes);
            HeroUnit* pUnit = HeroUnit::create();
            pUnit->setUnitId(summoned.unit.unitId, summoned.unit.unitType);
            if (!pManager->setupHeroUnitModel(pUnit, summoned.unit.unitType, attributes, nullptr)) continue;
            pUnit->setLeftTORight(callUp.ownSide != 0);
            const int nPosition = attributes[ActionStrategyConstants::kPositionKey];
            // Side 0 is the summoner's ownSide flag set, side 1 is the flag at 0.
            const int nSide = callUp.ownSide != 0 ? 0 : 1;
            // Turns the 1-based digits into 0-based indexes: position 23 becomes row 1, column 2.
            // checkUnitAction has dropped positions outside the grid, so both stay within 0 to 2.
            FightSite* pSite = stage.makeSite(pUnit, nSide, nPosition / 10 - 1, nPosition % 10 - 1);
            if (pSite) pSites->addObject(pSite);
        }
    }
    // An effect without sites is never made; null tells the caller there is nothing to add or
    // hang.
    if (pSites->count() == 0) return nullptr;
    return CallUpUnitsEffect::create(pSites);
}
