#pragma once

// The state behind the default script: the account's one role (none until the create request makes
// it, with the name the player chose) with its gold, the goods the stage battle's reward adds to the
// backpack, and the stars won on the campaign's stages (a stage challenged and won gets the battle's).
// After the round that decides the stage battle the server pushes the role's grown gold and the
// backpack's grown stack, and a young role's level after each win. The responders share one world
// per script.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/ScriptedGameServer.h"
#include "support/ActivityReplies.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

// The goods of the stage battle's reward (a small stamina drink), held from the start as package list's
// stack 900004 of two.
const int kRewardGoods = 1001;
const long long kRewardStack = 900004;
const int kRewardStackStart = 2;

class StandInWorld
{
public:
    StandInWorld(int nRoleLevel, bool bWithRole);

    // The login reply of the account (1/1 and 1/26), with the role once it exists.
    Bytes accountReply() const;
    // The create request (1/2) makes the role with the name it carries.
    Bytes createRole(const Bytes& request);
    Bytes attributesReply(long long serverMilliseconds) const;
    // A battle's rewards: gold joins the role's, the reward's goods their stack; other kinds change
    // nothing here.
    void takeRewards(const std::vector<FightProtocol::RewardVO>& rewards);
    // The item module's backpack push with the reward's stack as it stands.
    Bytes backpackPush() const;
    // The user module's attribute push of the role's gold as it stands.
    Bytes goldPush() const;
    int getRewardStackCount() const;
    // A sign-in (1/16): the first of the day signs the next day of the month; the reply's result is 1, or
    // 0 when today is signed already.
    Bytes signIn();
    // The user module's attribute push of the role's sign-in count and today's state as they stand.
    Bytes signInPush() const;
    // A guide recorded (1/18): the request's text of the guides passed is the role's from then on (its
    // attribute 1025); the reply's result is 0, or 1 for a body that is no text.
    Bytes recordGuides(const Bytes& request);
    // The user module's attribute push of the role's guides passed as they stand.
    Bytes guidesPush() const;
    int getGold() const;
    void setGold(int nGold);
    // Gold paid for something the role bought: false, taking nothing, when the role holds less.
    bool payGold(int nGold);
    // The stage challenge (9/6) names the stage the next battle is fought on.
    void challenge(const Bytes& request);
    // The battle on the stage challenged is won with that many stars (a stage keeps its best). A young
    // role (below level 9) rises a level with each win, as the guide's groups wait for the level-up board.
    void winChallenged(int nStars);
    // The user module's attribute push of the role's level, once a win raised it; empty otherwise.
    Bytes levelPush();
    StageStars getStageStars() const;
    // The pet achievements (10/8): the first scripted hero holds a record whose gain reward waits until it
    // is drawn; the other heroes have no record; the combinations drawn and the crystal they and the gain
    // gave.
    Bytes petAchievementsReply() const;
    // A hero reward drawn (10/9): the gain of a hero with a record is taken once; anything else refused.
    Bytes drawPetAchievement(const Bytes& request);
    // A combination drawn (10/10): each once.
    Bytes drawCombination(const Bytes& request);

private:
    mutable std::mutex m_mutex;
    int m_nRoleLevel;
    bool m_bLevelRisen = false;
    bool m_bHasRole;
    std::string m_strRoleName;
    int m_nRewardStack = kRewardStackStart;
    int m_nGold;
    int m_nSignInCount = kScriptedSignInCount;
    int m_nSignInToday = kScriptedSignInToday;
    std::string m_strGuidesPassed;
    StageStars m_stageStars = scriptedStageStars();
    long long m_llChallenged = 0;
    bool m_bFirstHeroGainDrawn = false;
    std::vector<int> m_drawnCombinations;
    int m_nAchievementCrystal = 0;
};

// The pet achievement crystal of the sample tables: the gain of a hero, a combination.
const int kScriptedGainCrystal = 10;
const int kScriptedCombinationCrystal = 30;

// The user module's push of the role's attributes, and the attribute key of the role's gold.
const int kPushAttributes = 101;
const int kGoldKey = 1800;
// The user module's attribute push of the scripted role's whole-number values given, by key.
Bytes roleValuesPush(const std::vector<std::pair<int, int>>& values);

// Answers the login, role creation and attributes from the world, the campaign's progress (9/1, 9/2,
// 9/8, 9/9) from its stars, and fights the stage battle (support/StageBattle.h), taking its rewards and
// stars and pushing the grown gold and backpack after the round that decides it. Each answer goes
// through wrap. The world is handed back for the answers a world of its own adds.
std::shared_ptr<StandInWorld> scriptStandInWorld(
    ScriptedGameServer& server, int nRoleLevel, bool bWithRole,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport
