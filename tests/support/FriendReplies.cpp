#include "support/FriendReplies.h"

namespace testsupport {

namespace {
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
    for (const std::string& strSender : senders) messages.push_back({strSender, "Hello from " + strSender, sendMilliseconds});
    return leaveMessagesBody(messages);
}

Bytes leaveMessagesBody(const std::vector<ScriptedMessage>& messages)
{
    ReplyBody body;
    body.count(messages.size());
    for (const ScriptedMessage& message : messages)
        body.int8(1).int32(10101).string(message.text).string(message.sender).int32(1).int32(1).int64(message.sentMilliseconds).int8(0);
    return body.bytes();
}

Bytes otherPlayerAttributesBody(long long llPlayerId, const std::string& strName, int nLevel)
{
    // present; int values (present, key, value); long values; text values; owner: present, id, kind 0
    ReplyBody body;
    body.int8(1).count(1).int8(1).int32(2006).int32(nLevel);
    body.count(1).int8(1).int32(1005).int64(llPlayerId);
    body.count(1).int8(1).int32(1002).string(strName);
    return body.int8(1).int64(llPlayerId).int32(0).bytes();
}

Bytes otherPlayerHeroesBody(const std::vector<ScriptedHeroOf>& heroes)
{
    // each: present, base id, attributes (none), id, model, owner, quality identity, star, talents
    ReplyBody body;
    body.count(heroes.size());
    for (const ScriptedHeroOf& hero : heroes)
        body.int8(1).int32(hero.baseId).count(0).int64(hero.petId).int32(0).int64(0).int32(1).int32(1).string("");
    return body.bytes();
}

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
