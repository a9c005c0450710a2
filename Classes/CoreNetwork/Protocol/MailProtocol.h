#pragma once

// Server module 18: the two mail boxes, system mail and private mail. Fetching
// a box whole or the mails newer than those held, marking a mail read, taking
// the attachments of a mail or of a box, sending a private mail and the
// friends visited lately. No pushes: the counts of new mails come with the
// role attributes 1017 and 1018.
//
// mailType names the box: 0 system, 1 private. No reply repeats the box or the
// mail id of its request: the sender keeps them.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

namespace MailProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Mail, "MailProtocol"};

// One attachment. rewardType: 0 item, 1 equipment (with its star), 14 pet,
// other values resources, whose amount is `count`.
using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

// One mail. Times are milliseconds since 1970. senderId 0 and an empty
// senderName mark a system mail; an empty content or theme is taken from the
// MailConfig row of themeId. mailState: 0 unread, 1 read.
struct MailVO
{
    PROTOCOL_RECORD((std::string, content),
                    (long long, expirationTime),
                    (int, heroId),
                    (long long, mailId),
                    (int, qualityIdentity),
                    (std::vector<RewardVO>, rewards),
                    (long long, sendTime),
                    (long long, senderId),
                    (std::string, senderName),
                    (int, star),
                    (signed char, mailState),
                    (std::string, theme),
                    (signed char, themeId))
};

// Listener of module 18: replies whose request had no callback.
#define MAIL_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendMailList)                        \
    REPLY(SendQueryMails)                      \
    REPLY(SendRecentVisitFriendIds)            \
    REPLY(SendSendMail)                        \
    REPLY(SendMarkMailRead)                    \
    REPLY(SendReceiveMailRewards)              \
    REPLY(SendReceiveAllMailRewards)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(MailVO)

// The body of the requests about one box.
struct MailTypeBody
{
    PROTOCOL_FIELDS((signed char, mailType))
};

// The body of the requests about one mail of a box.
struct MailIdBody
{
    PROTOCOL_FIELDS((long long, mailId), (signed char, mailType))
};

struct SendMailList : RequestWithBody<SendMailList, 1, std::vector<MailVO>, MailTypeBody>
{
};

// The mails of the box newer than mailId, the largest id the client holds.
struct SendQueryMails : RequestWithBody<SendQueryMails, 2, std::vector<MailVO>, MailIdBody>
{
};

struct SendRecentVisitFriendIds : Request<SendRecentVisitFriendIds, 3, std::vector<long long>>
{
};

// A private mail to a friend; themeId is the chosen theme, 1 to 5.
struct SendSendMail : Request<SendSendMail, 4, int>
{
    PROTOCOL_FIELDS((long long, receiverId), (signed char, themeId), (std::string, content))
};

struct SendMarkMailRead : RequestWithBody<SendMarkMailRead, 5, int, MailIdBody>
{
};

struct SendReceiveMailRewards : RequestWithBody<SendReceiveMailRewards, 6, int, MailIdBody>
{
};

struct SendReceiveAllMailRewards : RequestWithBody<SendReceiveAllMailRewards, 7, int, MailTypeBody>
{
};

PROTOCOL_LISTENER(IMsgEvent, MAIL_PROTOCOL_MESSAGES)

}  // namespace MailProtocol
