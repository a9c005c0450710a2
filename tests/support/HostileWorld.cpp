#include "support/HostileWorld.h"

#include <utility>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/FriendReplies.h"
#include "support/FriendScript.h"
#include "support/MailScript.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// A run of n characters, wide ones among them.
std::string hostileWallOf(int nChars)
{
    // Cycles a one-byte, a three-byte and a one-byte letter, so bytes and characters differ: 3,000
    // characters are 1,000 of each letter and 5,000 bytes.
    std::string strText;
    const char* const kLetters[] = {"W", "\xE5\xA2\x99", "m"};
    for (int i = 0; i < nChars; ++i) strText += kLetters[i % 3];
    return strText;
}

// Zero-width space, left-to-right mark, right-to-left override, word joiner and the byte-order mark, n of
// them.
std::string hostileZeroWidth(int nChars)
{
    const char* const kMarks[] = {"\xE2\x80\x8B", "\xE2\x80\x8E", "\xE2\x80\xAE", "\xE2\x81\xA0", "\xEF\xBB\xBF"};
    std::string strText;
    for (int i = 0; i < nChars; ++i) strText += kMarks[i % 5];
    return strText;
}

// The literal is split after some escapes because a hex escape takes in each hex digit that
// follows: without the break, the b of "bing" would join \xB8. It ends in a plain e and a separate
// combining accent, two code points for one visible letter.
const char* const kHostileAccented = "Br\xC3\xA4nd \xC3\x86r\xC3\xB8sk\xC3\xB8" "bing Zo\xC3\xAB \xC3\xA7" "a va "
                                     "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 "
                                     "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 e\xCC\x81";

// The texts of the four kinds, each as a name, a mail's theme and body, and a slogan.
struct HostileKind
{
    std::string name;
    std::string theme;
    std::string body;
    std::string slogan;
};

const std::vector<HostileKind>& hostileKinds()
{
    // Built once and never changed, so references and c_str() pointers into it stay good. The
    // order is part of the contract, since ids are counted along it. In the second kind the only
    // visible words of theme, body and slogan come after the line feeds.
    static const std::vector<HostileKind> kinds = {
        {hostileWallOf(3000), std::string(48, 'W'), hostileWallOf(5000), hostileWallOf(5000)},
        {"One\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight", std::string(40, '\n') + "Theme",
         std::string(20000, '\n') + "Body", std::string(20000, '\n') + "Slogan"},
        {kHostileAccented, kHostileAccented, kHostileAccented, kHostileAccented},
        {hostileZeroWidth(40), hostileZeroWidth(48), hostileZeroWidth(500), hostileZeroWidth(500)},
    };
    return kinds;
}

std::vector<ScriptedFriend> hostileFriends()
{
    std::vector<ScriptedFriend> players;
    long long llId = kFirstHostileFriend;
    for (const HostileKind& kind : hostileKinds()) {
        ScriptedFriend player = listedPlayer(llId++, kind.name, 3000, 1);
        player.level = 22;
        players.push_back(player);
    }
    return players;
}

// Gives a pointer into a static list, valid for the rest of the run, or null for an id that is
// none of these friends.
const ScriptedFriend* hostileFriend(long long llId)
{
    static const std::vector<ScriptedFriend> players = hostileFriends();
    for (const ScriptedFriend& player : players)
        if (player.playerId == llId) return &player;
    return nullptr;
}

std::vector<ScriptedMail> hostileMails(long long llSent)
{
    std::vector<ScriptedMail> mails;
    // Mail ids and sender ids advance together, so mail 900201 comes from player 20001 and 900202
    // from 20002.
    long long llMailId = 900201;
    long long llSender = kFirstHostileFriend;
    for (const HostileKind& kind : hostileKinds()) {
        ScriptedMail mail(llMailId++, llSender++, kind.name, 2);
        mail.theme = kind.theme;
        mail.content = kind.body;
        mail.heroId = 10101;
        mail.star = 1;
        mail.qualityIdentity = 1;
        mail.sent = llSent;
        mail.expires = llSent + 10 * 24LL * 60 * 60 * 1000;
        mails.push_back(mail);
    }
    return mails;
}

std::vector<ScriptedOpponent> hostileOpponents()
{
    // Starts from the default opponents and overwrites only name and slogan, so ranks and other
    // fields stay as scripted. The loop stops at the shorter list; opponents past the last kind
    // keep their own texts.
    std::vector<ScriptedOpponent> opponents(std::begin(kScriptedOpponents), std::end(kScriptedOpponents));
    for (std::size_t i = 0; i < hostileKinds().size() && i < opponents.size(); ++i) {
        opponents[i].name = hostileKinds()[i].name.c_str();
        opponents[i].slogan = hostileKinds()[i].slogan.c_str();
    }
    return opponents;
}

}  // namespace

const std::vector<std::string>& hostileNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (const HostileKind& kind : hostileKinds()) made.push_back(kind.name);
        return made;
    }();
    return names;
}

void scriptHostileWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    server.on(Module_Friend, 1, wrap(ScriptedGameServer::replyWith(friendListBody(hostileFriends()))));
    // The role's attributes, or those of a friend of the world.
    server.on(Module_User, 4, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        // A null result means the id is no hostile friend, and the role's own attributes are sent.
        // The lambda holds its own shared pointer, so the world lives as long as the responder.
        const ScriptedFriend* pFriend = hostileFriend(requestedPlayerId("i [i]", request.body));
        out.frame(request.module, request.method,
                  pFriend ? otherPlayerAttributesBody(*pFriend) : pWorld->attributesReply(serverNowMilliseconds()));
    }));
    // The private box holds a mail of each friend; the system box is the default world's.
    server.on(Module_Mail, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        const long long now = serverNowMilliseconds();
        // The first body byte picks the box; an empty body gives -1 and so, like an unknown box,
        // an empty list.
        const int nBox = request.body.empty() ? -1 : request.body[0];
        out.frame(request.module, request.method,
                  mailListBody(nBox == 0 ? scriptedSystemMails(now)
                                         : nBox == 1 ? hostileMails(now) : std::vector<ScriptedMail>()));
    }));
    ReplyBody visitors;
    // The count goes before the ids and must equal the number written.
    visitors.count(hostileKinds().size());
    for (std::size_t i = 0; i < hostileKinds().size(); ++i) visitors.int64(kFirstHostileFriend + static_cast<long long>(i));
    server.on(Module_Mail, 3, wrap(ScriptedGameServer::replyWith(visitors.bytes())));
    server.on(Module_Arena, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, arenaPageReply(hostileOpponents(), 0, kScriptedArenaRank));
    }));
}

}  // namespace testsupport
