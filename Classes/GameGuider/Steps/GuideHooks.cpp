/*
 * Builds the function objects that the tutorial script attaches to its groups and steps:
 * conditions that admit a trigger, begin actions and end actions. The hooks capture only their
 * arguments and look up the guide controller, the player and the stored progress when called, so
 * hooks built together at the start react to later changes. Stored progress links them: an end
 * action writes a number and the next group's condition compares against it. Several conditions
 * also act, by unlocking the guide, switching a state or writing a flag, so evaluating one can
 * have side effects.
 */
#include "GameGuider/Steps/GuideHooks.h"

#include <algorithm>
#include <string>

#include "CCConsole.h"
#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/Steps/GroupA.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/RecordText.h"

namespace GuideHooks {

namespace {

GameGuider* guider()
{
    return Singleton<GameGuider>::instance();
}

bool belowLevelLimit()
{
    // Strict test: a player exactly at the limit no longer counts as below it.
    return playerLevel() < kGuideLevelLimit;
}

// The progress is one of the values, read once per value in their order, as the restart groups list them.
bool progressIn(const std::vector<int>& progresses)
{
    return std::any_of(progresses.begin(), progresses.end(),
                       [](int nProgress) { return getGuiderProgress() == nProgress; });
}

bool guidePassed(int nGuideId)
{
    return Singleton<LoginManager>::instance()->checkGuideStatePass(nGuideId);
}

bool levelInArenaWindow()
{
    int nLower = 0;
    int nUpper = 0;
    if (!arenaLevelWindow(nLower, nUpper)) return false;
    const int nLevel = playerLevel();
    // Both bounds are inclusive: with a window of 10 to 20, levels 10 and 20 pass and 21 does not.
    return nLevel >= nLower && nLevel <= nUpper && !guidePassed(kArenaGuidePassed);
}

bool eliteStageOpen()
{
    return Singleton<MapManager>::instance()->checkMinElitePosIdActive() && !guidePassed(kEliteGuidePassed);
}

// A condition that, when it holds, switches the function state on first.
Condition withFuncOn(bool (*test)())
{
    return [test]() {
        // A failed test leaves the function state as it was; one that holds needs funcOff() or
        // giveUpFunction() later to switch it off again.
        if (!test()) return false;
        guider()->setFuncState(true);
        return true;
    };
}

// Writes a per-player flag true.
Condition markFlag(const char* pszSuffix)
{
    // Only the pointer is captured, so the suffix text must outlive the hook.
    return [pszSuffix]() {
        if (RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero()) {
            const std::string strKey =
                makeRoleDefaultsKey(pHero->getLongAttribute(RoleKey::kPlayerId), pszSuffix);
            cocos2d::CCUserDefault::sharedUserDefault()->setBoolForKey(strKey.c_str(), true);
        } else {
            cocos2d::CCLog("GuideHooks: no player, the flag %s is not written", pszSuffix);
        }
        // True even without a player, so a flag that could not be written does not hold the step
        // back.
        return true;
    };
}

}  // namespace

int playerLevel()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    return pHero ? pHero->getIntAttribute(RoleKey::kLevel) : 0;
}

// Reads the window from text such as "10_20", giving 10 and 20; pieces after the second are
// ignored. On false the two outputs must not be used.
bool arenaLevelWindow(int& nLower, int& nUpper)
{
    ConditionVo* pCondition =
        dynamic_cast<ConditionVo*>(Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(
            ConditionConfig, kArenaWindowCondition));
    // The cast also gives null for a record of another type, which ends here too.
    if (!pCondition) {
        cocos2d::CCLog("GuideHooks: %s has no record %d, the arena guide does not start", ConditionConfig,
                       kArenaWindowCondition);
        return false;
    }
    Utils::StringDeque pieces;
    Utils::split(pCondition->getGuider(), "_", pieces, true);
    if (pieces.size() < 2 || !RecordText::readInt(pieces[0], nLower) ||
        !RecordText::readInt(pieces[1], nUpper)) {
        cocos2d::CCLog(
            "GuideHooks: %s record %d: guider \"%s\" is no level window, the arena guide does not start",
            ConditionConfig, kArenaWindowCondition, pCondition->getGuider().c_str());
        return false;
    }
    return true;
}

Condition always()
{
    return []() { return true; };
}

Condition progress(int nProgress)
{
    return [nProgress]() { return getGuiderProgress() == nProgress; };
}

Condition mainLine(int nProgress)
{
    return [nProgress]() {
        if (getGuiderProgress() != nProgress) return false;
        if (belowLevelLimit()) return true;
        // An earlier end may have left the guide locked: track(31).lock() does so at progress
        // 6006. Below the limit, progressUnlock(6006) on the next group's first step releases it;
        // at the limit that group is refused, so the lock is released here instead.
        guider()->unlock();
        return false;
    };
}

Condition progressUnlock(int nProgress)
{
    return [nProgress]() {
        if (getGuiderProgress() != nProgress) return false;
        guider()->unlock();
        return true;
    };
}

// Counterpart of TrackEnd::lock(): the step after a locking one uses it to release the guide.
Condition unlock()
{
    return []() {
        guider()->unlock();
        return true;
    };
}

Condition unlockTrackBegin(int nStep)
{
    // The step using this has trackEnd() as its begin action, so its start is reported from the
    // condition.
    return [nStep]() {
        guider()->unlock();
        guider()->trackBeginStep(nStep);
        return true;
    };
}

Condition progressElseRestartOff(int nProgress)
{
    return [nProgress]() {
        if (getGuiderProgress() == nProgress) return true;
        // Clearing the restart state makes restart() and restartBelowLevel() fail from here on.
        guider()->setReStartState(false);
        return false;
    };
}

Condition restart(std::initializer_list<int> progresses)
{
    // Copied into a vector because the initializer list's array does not live as long as the hook.
    return [values = std::vector<int>(progresses)]() {
        return progressIn(values) && guider()->getReStartState() != 0;
    };
}

Condition restartBelowLevel(std::initializer_list<int> progresses)
{
    return [values = std::vector<int>(progresses)]() {
        return progressIn(values) && guider()->getReStartState() != 0 && belowLevelLimit();
    };
}

Condition openingFlag()
{
    return []() {
        RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
        if (!pHero) return true;
        const std::string strKey =
            makeRoleDefaultsKey(pHero->getLongAttribute(RoleKey::kPlayerId), kOpenFightKeySuffix);
        // A key never stored reads as true, the same answer as without a player.
        return cocos2d::CCUserDefault::sharedUserDefault()->getBoolForKey(strKey.c_str(), true);
    };
}

Condition arenaWindow()
{
    return []() { return levelInArenaWindow(); };
}

Condition arenaWindowFuncOn()
{
    return withFuncOn(&levelInArenaWindow);
}

Condition eliteOpen()
{
    return []() { return eliteStageOpen(); };
}

Condition eliteOpenFuncOn()
{
    return withFuncOn(&eliteStageOpen);
}

Condition markArena()
{
    return markFlag(kGuiderArenaKeySuffix);
}

Condition markElite()
{
    return markFlag(kGuiderEliteKeySuffix);
}

Begin nothing()
{
    return []() {};
}

Begin trackBegin(int nStep)
{
    return [nStep]() { guider()->trackBeginStep(nStep); };
}

Begin trackEnd(int nStep)
{
    return [nStep]() { guider()->trackEndStep(nStep); };
}

TrackEnd& TrackEnd::progress(int nProgress)
{
    // Zero stands for "write no progress", so it cannot be stored through this option.
    m_nProgress = nProgress;
    return *this;
}

TrackEnd& TrackEnd::lock()
{
    m_bLock = true;
    return *this;
}

TrackEnd& TrackEnd::restartOff()
{
    m_bRestartOff = true;
    return *this;
}

TrackEnd& TrackEnd::guideOff()
{
    m_bGuideOff = true;
    return *this;
}

TrackEnd& TrackEnd::beginNext()
{
    m_bBeginNext = true;
    return *this;
}

TrackEnd::operator End() const
{
    // Copied by value because the chained object is usually a temporary, as in
    // track(12).progress(6002), gone before the hook runs.
    const TrackEnd action = *this;
    return [action]() {
        GameGuider* pGuider = guider();
        // The order here is fixed, whatever order the options were chained in.
        // track(79).progress(6018).guideOff() reports 79, stores 6018, switches the guide off and
        // returns false.
        pGuider->trackEndStep(action.m_nStep);
        if (action.m_nProgress) setpGuiderProgress(action.m_nProgress);
        if (action.m_bLock) pGuider->lock();
        if (action.m_bRestartOff) pGuider->setReStartState(false);
        if (action.m_bGuideOff) pGuider->setGuideState(false);
        return action.m_bBeginNext;
    };
}

TrackEnd track(int nStep)
{
    return TrackEnd(nStep);
}

Begin giveUpAt(int nProgress)
{
    return [nProgress]() {
        // Progress is only ever raised here: giveUpAt(6017) lifts 6015 or 6016 to 6017 but leaves
        // 6017 or more alone, without touching the guide state.
        if (getGuiderProgress() >= nProgress) return;
        setpGuiderProgress(nProgress);
        if (nProgress == GameGuider::kLastStep) guider()->setGuideState(false);
    };
}

Begin giveUpFunction()
{
    // Undoes withFuncOn() when the group ends before the step carrying funcOff() is reached.
    return []() { guider()->setFuncState(false); };
}

End endFalse()
{
    return []() { return false; };
}

End funcOff()
{
    return []() {
        guider()->setFuncState(false);
        return false;
    };
}

End resumeFight()
{
    return []() {
        Singleton<FightManager>::instance()->resumeFight();
        return false;
    };
}

}  // namespace GuideHooks
