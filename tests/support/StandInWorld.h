#pragma once

// The state behind the default script: the account's one role (none until the create request makes
// it, with the name the player chose), and the goods the stage battle's reward adds to the backpack,
// which the server pushes after the deciding round. The responders share one world per script.

#include <functional>
#include <mutex>
#include <string>

#include "support/ScriptedGameServer.h"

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
    // The reward's goods join the stack; the item module's backpack push with the changed stack.
    Bytes takeReward();
    int getRewardStackCount() const;

private:
    mutable std::mutex m_mutex;
    int m_nRoleLevel;
    bool m_bHasRole;
    std::string m_strRoleName;
    int m_nRewardStack = kRewardStackStart;
};

// Answers the login, role creation and attributes from the world, and fights the stage battle
// (support/StageBattle.h), pushing the backpack with the reward after the round that decides it. Each
// answer goes through wrap.
void scriptStandInWorld(ScriptedGameServer& server, int nRoleLevel, bool bWithRole,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport
