#pragma once

// Bodies of the friend module's server messages (module 14) for the scripted game server and the friend
// suites: players of the friend, application and recommendation lists, and leave messages.

#include <string>
#include <vector>

#include "support/ScriptedReplies.h"

namespace testsupport {

// One player as the friend lists send them. The king is the sample's 10101, whose star rows exist.
struct ScriptedFriend
{
    long long playerId;
    std::string name;
    int level = 20;
    int power = 1000;
    int vip = 0;
    int friendCount = 5;
    long long logoutMilliseconds = 0;
    int qualityIdentity = 1;
    signed char applied = 0;
    int heroId = 10101;
    int star = 1;
};

// A player of the lists with a name, power and VIP level, the rest as above.
ScriptedFriend listedPlayer(long long llId, const std::string& strName, int nPower = 1000, int nVip = 0);

// A list of players: the count, then each record (present, applied, capacity, friend count, hero, level,
// logout time, name, next-give time 0, id, quality identity, regard 0, star, VIP).
Bytes friendListBody(const std::vector<ScriptedFriend>& players);
// The new-friend push: one record.
Bytes friendBody(const ScriptedFriend& player);
// A list of leave messages, each from its sender's name with one text, sent at the milliseconds given.
Bytes leaveMessagesBody(const std::vector<std::string>& senders, long long sendMilliseconds);
// One leave message: its sender's name, its text and when it was sent.
struct ScriptedMessage
{
    std::string sender;
    std::string text;
    long long sentMilliseconds;
};
// The messages in the order given, each from the sender's king 10101 at star 1.
Bytes leaveMessagesBody(const std::vector<ScriptedMessage>& messages);

// The attributes reply of another player: the id, level and name, the king 10101 at star 1 and quality
// identity 1, the experience, VIP level, month card, hit points, attack, defence, speed and fight capacity.
Bytes otherPlayerAttributesBody(const ScriptedFriend& player);
Bytes otherPlayerAttributesBody(long long llPlayerId, const std::string& strName, int nLevel);
// The hero list of another player: heroes of "PetConfig" base ids under their ids, with the base id's
// model, star 1, quality 1 and their hit points, attack, defence and speed.
struct ScriptedHeroOf
{
    long long petId;
    int baseId;
};
Bytes otherPlayerHeroesBody(const std::vector<ScriptedHeroOf>& heroes);
// What a viewed player of the scripted lists holds: two heroes, both on the formation beside the king.
const std::vector<ScriptedHeroOf>& scriptedViewedHeroes();
// The current formation of a viewed player: the king on site 22, the heroes on 21, 23, 11, ... in order.
Bytes viewedFormationReply(long long llPlayerId, const std::vector<ScriptedHeroOf>& heroes);

// What the scripted world's friend lists hold: three friends, two applicants, three recommended players.
const std::vector<ScriptedFriend>& scriptedFriends();
const std::vector<ScriptedFriend>& scriptedApplicants();
const std::vector<ScriptedFriend>& scriptedRecommended();

}  // namespace testsupport
