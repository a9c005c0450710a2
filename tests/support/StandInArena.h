#pragma once

// The arena of the stand-in world: the ladder around the role (the opponents of kScriptedOpponents on the
// page, five others offered when the player asks for new ones), the fights used today and the role's
// rank. A challenge accepted is fought as the stored arena battle (support/ReplayScript.h); when it is won
// the role takes the opponent's place on the ladder and the opponent the role's.

#include <functional>
#include <mutex>
#include <vector>

#include "support/ScriptedReplies.h"

namespace testsupport {

// The ladder's other five, which a change of opponents (16/3) offers in place of those shown.
const ScriptedOpponent kScriptedOtherOpponents[] = {
    {30006, 125, "Sable", 10101, 1, "Hold the line"}, {30007, 123, "Corin", 1, 2, ""},
    {30008, 121, "Dagny", 10101, 1, "Fear none"},     {30009, 119, "Emory", 1, 4, ""},
    {30010, 117, "Fenna", 10101, 3, "Climbing"},
};
// The arena's refusal of a challenge of a player not on the ladder.
const int kArenaNoSuchOpponent = -1;
// The arena's refusal of a fight bought past the day's allowance.
const int kArenaNoPurchaseLeft = -10022;

class StandInArena
{
public:
    StandInArena();

    // The arena page (16/1) as the ladder stands.
    Bytes pageReply() const;
    // New opponents (16/3): the five not shown take the place of those shown.
    Bytes changeOpponents();
    // A challenge (16/6: player id, rank as the player saw it): 0 and one fight used when the opponent
    // stands at that rank; its rank as it now stands when it moved; a refusal for a player not shown.
    Bytes challenge(const Bytes& request);
    // A battle starts: true when it is the battle of the challenge accepted last, which it uses up.
    bool startBattle();
    // A stage is challenged instead: the arena's challenge waiting is dropped.
    void dropChallenge();
    // The battle of the challenge is won: the role and the opponent change places when the opponent stood
    // higher.
    void winBattle();
    // One more fight bought today (16/4): 0 when fewer than nAllowed were bought and pay took the price,
    // kArenaNoPurchaseLeft, or the refusal pay gave.
    int buyFight(int nAllowed, const std::function<int()>& pay);
    int getRank() const;
    int getFightsUsed() const;

private:
    ScriptedOpponent* shownOpponent(long long llPlayerId);

    mutable std::mutex m_mutex;
    std::vector<ScriptedOpponent> m_shown;
    std::vector<ScriptedOpponent> m_others;
    int m_nRank = kScriptedArenaRank;
    int m_nFightsUsed = 0;
    int m_nFightsBought = 0;
    long long m_llChallenged = 0;
    long long m_llFought = 0;
};

}  // namespace testsupport
