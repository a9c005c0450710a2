/*
 * Scripts the mail module: lists of a system and a private box, recent visitors, and plain
 * acceptance of the other requests. The box functions fill ScriptedMail records, sentAt() stamps
 * their times and mailListBody() writes them out through writeMail(). The boxes are rebuilt for
 * each request, so their mails are always sent "now". No state is kept: a mail that was read or
 * drawn comes back unchanged in the next list.
 */
#include "support/MailScript.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/FriendReplies.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {
const long long kDay = 24LL * 60 * 60 * 1000;
const int kRewardCrystal = 3;
const int kRewardPet = 14;
// The private mail's writer and the recent visitors: two friends of the scripted world and a stranger.
const long long kMailWriter = 20003;
const long long kStrangerVisitor = 20099;

// The fields carry no names, so their order and widths are the format, and a swapped pair would
// shift or mix up what the reader gets. A reward goes out as id, count, type, the reverse of the
// order in MailReward.
void writeMail(ReplyBody& body, const ScriptedMail& mail)
{
    body.int8(1).string(mail.content).int64(mail.expires).int32(mail.heroId).int64(mail.id).int32(mail.qualityIdentity);
    body.count(mail.rewards.size());
    for (const MailReward& reward : mail.rewards)
        body.int8(1).int32(reward.id).int32(reward.count).int32(reward.type).int32(0);
    body.int64(mail.sent).int64(mail.senderId).string(mail.senderName).int32(mail.star).int8(mail.state).string(mail.theme).int8(
        mail.themeId);
}

// Works on its own copy of the mail. Validity is in days: 2 days put the expiry 172,800,000 ms
// after the sending.
ScriptedMail sentAt(ScriptedMail mail, long long sentMilliseconds, int nDaysValid)
{
    mail.sent = sentMilliseconds;
    mail.expires = sentMilliseconds + nDaysValid * kDay;
    return mail;
}

long long requestedBox(const Bytes& body)
{
    // An empty body gives -1, which matches neither box and leads to an empty list.
    return body.empty() ? -1 : body[0];
}
}  // namespace

Bytes mailListBody(const std::vector<ScriptedMail>& mails)
{
    ReplyBody body;
    body.count(mails.size());
    for (const ScriptedMail& mail : mails) writeMail(body, mail);
    return body.bytes();
}

std::vector<ScriptedMail> scriptedSystemMails(long long sentMilliseconds)
{
    ScriptedMail notice(900001, 0, "", 0);
    notice.theme = "Server notice";
    notice.content = "The arena opens its new season tonight.";
    ScriptedMail goods(kScriptedGoodsMail, 0, "", 7);
    // Theme and content are emptied on purpose, as a new ScriptedMail starts with sample words in
    // both.
    goods.theme = "";
    goods.content = "";
    // Each reward reads type, count, id: 50 crystals with no id, then two of item 20001.
    goods.rewards = {{kRewardCrystal, 50, 0}, {kRewardItem, 2, 20001}};
    ScriptedMail pet(900003, 0, "", 6);
    pet.theme = "";
    pet.content = "";
    pet.rewards = {{kRewardPet, 1, 10002}};
    return {sentAt(notice, sentMilliseconds, 7), sentAt(goods, sentMilliseconds, 2), sentAt(pet, sentMilliseconds, 14)};
}

std::vector<ScriptedMail> scriptedPrivateMails(long long sentMilliseconds)
{
    // Name, hero, star and quality come from the last scripted friend, while the sender id is the
    // constant kMailWriter; a change to the friend list must keep the two in step.
    const ScriptedFriend& writer = scriptedFriends().back();
    ScriptedMail letter(900101, kMailWriter, writer.name, 2);
    letter.theme = "";
    letter.content = "Shall we fight the tower together?";
    letter.heroId = writer.heroId;
    letter.star = writer.star;
    letter.qualityIdentity = writer.qualityIdentity;
    return {sentAt(letter, sentMilliseconds, 10)};
}

void scriptMail(ScriptedGameServer& server,
                const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    // The box asked for, whole; a query finds nothing newer.
    server.on(Module_Mail, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        const long long now = serverNowMilliseconds();
        const long long box = requestedBox(request.body);
        out.frame(request.module, request.method,
                  mailListBody(box == 0 ? scriptedSystemMails(now) : box == 1 ? scriptedPrivateMails(now)
                                                                              : std::vector<ScriptedMail>()));
    }));
    server.on(Module_Mail, 2, wrap(ScriptedGameServer::replyWith(mailListBody({}))));
    ReplyBody visitors;
    // The count must match the ids written after it.
    visitors.count(2);
    visitors.int64(kStrangerVisitor).int64(kMailWriter);
    server.on(Module_Mail, 3, wrap(ScriptedGameServer::replyWith(visitors.bytes())));
    // Sending, reading, drawing one mail and drawing a box are accepted.
    for (int nMethod : {4, 5, 6, 7}) server.on(Module_Mail, nMethod, wrap(ScriptedGameServer::replyWith(resultReply(0))));
}

}  // namespace testsupport
