/*
 * Keeps an arena's state behind one mutex and answers requests from it. A fight goes through
 * challenge, which remembers the opponent, then startBattle, which moves that id to the fought
 * one, then winBattle, which may swap ranks. dropChallenge forgets a challenge not yet started.
 */
#include "support/StandInArena.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "support/RequestShapes.h"

namespace testsupport {

namespace {

// A challenge: the opponent's id, its rank as the player saw it.
const char* const kChallengeShape = "i i";

}  // namespace

StandInArena::StandInArena()
    : m_shown(std::begin(kScriptedOpponents), std::end(kScriptedOpponents)),
      m_others(std::begin(kScriptedOtherOpponents), std::end(kScriptedOtherOpponents))
{
}

Bytes StandInArena::pageReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return arenaPageReply(m_shown, m_nFightsUsed, m_nRank, m_nFightsBought);
}

Bytes StandInArena::changeOpponents()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::swap(m_shown, m_others);
    return arenaOpponentsReply(m_shown);
}

ScriptedOpponent* StandInArena::shownOpponent(long long llPlayerId)
{
    // Takes no lock itself, since its callers already hold m_mutex and locking it twice would
    // deadlock.
    for (ScriptedOpponent& opponent : m_shown)
        if (opponent.playerId == llPlayerId) return &opponent;
    return nullptr;
}

Bytes StandInArena::challenge(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    const ScriptedOpponent* pOpponent =
        readBodyFields(kChallengeShape, request, fields).empty() ? shownOpponent(std::stoll(fields[0])) : nullptr;
    if (!pOpponent) return resultReply(kArenaNoSuchOpponent);
    // A stale rank is refused with the current one as the result: for an opponent at 124, a
    // request naming 126 gets 124 and uses no fight.
    if (std::to_string(pOpponent->rank) != fields[1]) return resultReply(pOpponent->rank);
    m_llChallenged = pOpponent->playerId;
    ++m_nFightsUsed;
    return resultReply(0);
}

bool StandInArena::startBattle()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_llFought = m_llChallenged;
    m_llChallenged = 0;
    return m_llFought != 0;
}

void StandInArena::dropChallenge()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_llChallenged = 0;
}

void StandInArena::winBattle()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ScriptedOpponent* pOpponent = shownOpponent(m_llFought);
    // A smaller number is the better rank: from 126, beating the opponent at 124 leaves the role
    // at 124 and the opponent at 126. A second call then changes nothing.
    if (pOpponent && pOpponent->rank < m_nRank) std::swap(pOpponent->rank, m_nRank);
}

int StandInArena::buyFight(int nAllowed, const std::function<int()>& pay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nFightsBought >= nAllowed) return kArenaNoPurchaseLeft;
    // pay runs with the mutex held, so it must not call back into this object.
    const int nResult = pay();
    if (nResult == 0) ++m_nFightsBought;
    return nResult;
}

int StandInArena::getRank() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRank;
}

int StandInArena::getFightsUsed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nFightsUsed;
}

}  // namespace testsupport
