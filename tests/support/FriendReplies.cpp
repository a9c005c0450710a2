/*
 * Builds the byte bodies a scripted server sends for friend lists, leave messages and another
 * player's profile, plus the fixed sample players behind them. The builders write their fields
 * into a ReplyBody in wire order and return its bytes; a list is its count followed by that many
 * records, so count and loop must stay in step. The sample lists are built on first use and shared
 * by reference.
 */
#include "support/FriendReplies.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace testsupport {

namespace {
// Returns the body it was given, so a caller can go on writing or take the bytes at once; the list
// and the single push thereby share one record layout. Reordering the calls shifts the fields for
// the reader.
ReplyBody& friendRecord(ReplyBody& body, const ScriptedFriend& player)
{
    return body.int8(1)
        .int8(player.applied)
        .int32(player.power)
        .int32(player.friendCount)
        .int32(player.heroId)
        .int32(player.level)
        .int64(player.logoutMilliseconds)
        .string(player.name)
        .int64(0)
        .int64(player.playerId)
        .int32(player.qualityIdentity)
        .int8(0)
        .int32(player.star)
        .int32(player.vip);
}

ScriptedFriend player(long long llId, const char* pszName, int nLevel, int nPower, int nVip)
{
    ScriptedFriend friendRow;
    friendRow.playerId = llId;
    friendRow.name = pszName;
    friendRow.level = nLevel;
    friendRow.power = nPower;
    friendRow.vip = nVip;
    return friendRow;
}
}  // namespace

// Leaves the level at its default 20, unlike the file's own player helper, which sets it.
ScriptedFriend listedPlayer(long long llId, const std::string& strName, int nPower, int nVip)
{
    ScriptedFriend row;
    row.playerId = llId;
    row.name = strName;
    row.power = nPower;
    row.vip = nVip;
    return row;
}

Bytes friendListBody(const std::vector<ScriptedFriend>& players)
{
    ReplyBody body;
    body.count(players.size());
    for (const ScriptedFriend& friendRow : players) friendRecord(body, friendRow);
    return body.bytes();
}

Bytes friendBody(const ScriptedFriend& player)
{
    ReplyBody body;
    return friendRecord(body, player).bytes();
}

Bytes leaveMessagesBody(const std::vector<std::string>& senders, long long sendMilliseconds)
{
    std::vector<ScriptedMessage> messages;
    // The braces follow ScriptedMessage's order: sender, text, time. Sender Cleo gets the text
    // "Hello from Cleo", and the messages of one call share the same time.
    for (const std::string& strSender : senders) messages.push_back({strSender, "Hello from " + strSender, sendMilliseconds});
    return leaveMessagesBody(messages);
}

Bytes leaveMessagesBody(const std::vector<ScriptedMessage>& messages)
{
    ReplyBody body;
    body.count(messages.size());
    // The text goes out before the sender, the reverse of the struct's order.
    for (const ScriptedMessage& message : messages)
        body.int8(1).int32(10101).string(message.text).string(message.sender).int32(1).int32(1).int64(message.sentMilliseconds).int8(0);
    return body.bytes();
}

// Some values are derived: level 20 gives 60 under key 2004, and key 1036 is 1 for a VIP level
// above 0, otherwise 0. Keys 2000, 3002, 3004 and 3008 are the same for any player.
Bytes otherPlayerAttributesBody(const ScriptedFriend& player)
{
    // present; int values (present, key, value); long values; text values; owner: present, id, kind 0
    const std::pair<int, int> values[] = {{2006, player.level}, {2020, player.heroId},   {2021, player.star},
                                          {1030, player.qualityIdentity}, {2004, player.level * 3},
                                          {2016, player.vip},   {1036, player.vip > 0 ? 1 : 0},
                                          {2000, 1200},         {3002, 150}, {3004, 90}, {3008, 110},
                                          {2007, player.power}};
    ReplyBody body;
    body.int8(1).count(std::size(values));
    for (const auto& value : values) body.int8(1).int32(value.first).int32(value.second);
    body.count(1).int8(1).int32(1005).int64(player.playerId);
    body.count(1).int8(1).int32(1002).string(player.name);
    return body.int8(1).int64(player.playerId).int32(0).bytes();
}

// Power and VIP level keep ScriptedFriend's defaults, so power is 1000 and key 1036 is 0.
Bytes otherPlayerAttributesBody(long long llPlayerId, const std::string& strName, int nLevel)
{
    ScriptedFriend viewed;
    viewed.playerId = llPlayerId;
    viewed.name = strName;
    viewed.level = nLevel;
    return otherPlayerAttributesBody(viewed);
}

Bytes otherPlayerHeroesBody(const std::vector<ScriptedHeroOf>& heroes)
{
    // each: present, base id, attributes (present, key, value), id, model, owner, quality identity, star,
    // talents
    const std::pair<int, int> values[] = {{2000, 800}, {3002, 90}, {3004, 60}, {3008, 105}};
    ReplyBody body;
    body.count(heroes.size());
    for (const ScriptedHeroOf& hero : heroes) {
        body.int8(1).int32(hero.baseId).count(std::size(values));
        for (const auto& value : values) body.int8(1).int32(value.first).int32(value.second);
        body.int64(hero.petId).int32(hero.baseId).int64(0).int32(1).int32(1).string("");
    }
    return body.bytes();
}

const std::vector<ScriptedHeroOf>& scriptedViewedHeroes()
{
    static const std::vector<ScriptedHeroOf> heroes = {{30001, 10001}, {30002, 10002}};
    return heroes;
}

// With two heroes the unit count is 3: the king on site 22, then the heroes on 21 and 23. There
// are eight sites for heroes, so a ninth and later ones are left out; an empty list leaves the
// king alone.
Bytes viewedFormationReply(long long llPlayerId, const std::vector<ScriptedHeroOf>& heroes)
{
    // present; combination ids; units (present, baseId, fightCapacity, targetId, petModel, qualityId, site,
    // speedValue, starCount, targetType); formationId, formationLevel
    const signed char sites[] = {21, 23, 11, 12, 13, 31, 32, 33};
    const std::size_t nHeroes = std::min(heroes.size(), std::size(sites));
    ReplyBody body;
    body.int8(1).count(1).int32(1).count(1 + nHeroes);
    // The king's unit has the player's id as target and target type 0; the heroes carry their pet
    // id and type 2.
    body.int8(1).int32(10101).int32(600).int64(llPlayerId).int32(1010101).int32(1).int8(22).int32(10).int32(1).int8(0);
    for (std::size_t i = 0; i < nHeroes; ++i)
        body.int8(1).int32(heroes[i].baseId).int32(400).int64(heroes[i].petId).int32(heroes[i].baseId).int32(1)
            .int8(sites[i]).int32(10).int32(1).int8(2);
    return body.int32(1).int32(1).bytes();
}

// Ids must differ across the three sample lists, since the friend script looks a player up by id
// and takes the first match.
const std::vector<ScriptedFriend>& scriptedFriends()
{
    static const std::vector<ScriptedFriend> players = {player(20001, "Brann", 18, 3200, 2),
                                                        player(20002, "Cleo", 12, 2100, 0),
                                                        player(20003, "Dorn", 22, 4100, 3)};
    return players;
}

const std::vector<ScriptedFriend>& scriptedApplicants()
{
    static const std::vector<ScriptedFriend> players = {player(20011, "Eira", 9, 900, 0),
                                                        player(20012, "Falk", 14, 1500, 1)};
    return players;
}

const std::vector<ScriptedFriend>& scriptedRecommended()
{
    static const std::vector<ScriptedFriend> players = {player(20021, "Gale", 15, 1700, 0),
                                                        player(20022, "Hild", 16, 1800, 0),
                                                        player(20023, "Ivo", 17, 1900, 1)};
    return players;
}

}  // namespace testsupport
