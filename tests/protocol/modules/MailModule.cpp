// Module 18, mail: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/MailProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace MailProtocol {
namespace {

// Receives decoded mail messages through the operations of IMsgEvent and keeps their arguments, so
// that they can be held against the expectations in mailVectors(). kRegistration at the end of the
// file hands the class to the module's case through listenWith.
class RecordingMailListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // msgContainer() is looked up in the enclosing MailProtocol first, so the base gets this
    // module's container.
    RecordingMailListener() : RecordingListener(msgContainer()) {}

    // The operations stand in command order, 1 to 7. Each type has to agree with the expectation
    // in mailVectors(): a vector for the three lists, a plain int where the answer is only a
    // result. The operation names are repeated there as strings, which the compiler cannot check,
    // so a rename must be made in both places.
    RECORD_OPERATION(msgSendMailList, std::vector<MailVO>)
    RECORD_OPERATION(msgSendQueryMails, std::vector<MailVO>)
    RECORD_OPERATION(msgSendRecentVisitFriendIds, std::vector<long long>)
    RECORD_OPERATION(msgSendSendMail, int)
    RECORD_OPERATION(msgSendMarkMailRead, int)
    RECORD_OPERATION(msgSendReceiveMailRewards, int)
    RECORD_OPERATION(msgSendReceiveAllMailRewards, int)
};

// Takes the fields in wire order, present flag first. All five parameters are int, so swapped
// arguments still compile: reward(1, 7, 1, 1, 3) is id 7, count 1, rewardType 1, star 3, from the
// bytes 01 07 01 01 03.
RewardVO reward(int present, int id, int count, int rewardType, int star)
{
    RewardVO vo;
    vo.present = present;
    vo.id = id;
    vo.count = count;
    vo.rewardType = rewardType;
    vo.star = star;
    return vo;
}

// Expected value for mail 0 of the three-mail message. The assignments follow the order of the
// bytes, so the two can be compared line by line.
MailVO firstMail()
{
    MailVO mail;
    mail.present = 1;
    mail.content = "hi";
    // The shift needs 1LL, as 40 is beyond the width of a 32-bit int. On the wire each byte
    // carries seven bits, lowest first: five bytes of 80 skip 35 bits, and 20 (2^5) in the sixth
    // gives 2^40.
    mail.expirationTime = 1LL << 40;
    mail.heroId = 10001;
    mail.mailId = 300;
    mail.qualityIdentity = 4;
    // The absent attachment keeps its place in the list, so the count is 3 and not 2. It takes a
    // single 00 byte, with no field bytes after it.
    mail.rewards = {reward(1, 1001, 5, 0, 0), reward(0, 0, 0, 0, 0), reward(1, 7, 1, 1, 3)};
    mail.sendTime = 1;
    mail.senderId = 0;
    mail.senderName = "";
    mail.star = 3;
    mail.mailState = 1;
    mail.theme = "Tt";
    mail.themeId = 0;
    return mail;
}

// Expected value for mail 2, the one after the absent mail. Fields not set here, such as heroId
// and rewards, count on a new MailVO holding zero or empty, which is what their 00 bytes stand
// for.
MailVO lastMail()
{
    MailVO mail;
    mail.present = 1;
    mail.content = "";
    mail.mailId = 7;
    mail.senderId = 5;
    mail.senderName = "B";
    mail.mailState = 0;
    mail.themeId = 2;
    return mail;
}

std::vector<DecodeVector> mailVectors()
{
    // A row holds a label, the message bytes, the operation expected to fire, its argument and the
    // matching request. Commands 4 to 7 carry only a result, so resultVector gets their command
    // number instead of bytes.
    return {
        {"three mails, the second absent, with an absent attachment",
         fromHex("01"                 // command 1
                 "03"                 // mails: 3
                 "01"                 //   0 present
                 "02 68 69"           //     content "hi"
                 "80 80 80 80 80 20"  //     expirationTime 2^40
                 "91 4E"              //     heroId 10001
                 "AC 02"              //     mailId 300
                 "04"                 //     qualityIdentity 4
                 "03"                 //     rewards: 3
                 "01 E9 07 05 00 00"  //       item 1001 x5 (id, count, rewardType 0, star 0)
                 "00"                 //       absent
                 "01 07 01 01 03"     //       equipment 7 x1 (rewardType 1), star 3
                 "01"                 //     sendTime 1
                 "00"                 //     senderId 0: system mail
                 "00"                 //     senderName ""
                 "03"                 //     star 3
                 "01"                 //     mailState 1: read
                 "02 54 74"           //     theme "Tt"
                 "00"                 //     themeId 0
                 "00"                 //   1 absent
                 "01"                 //   2 present
                 "00 00 00"           //     content "", expirationTime 0, heroId 0
                 "07"                 //     mailId 7
                 "00 00 00"           //     qualityIdentity 0, rewards: 0, sendTime 0
                 "05"                 //     senderId 5
                 "01 42"              //     senderName "B"
                 "00 00 00"           //     star 0, mailState 0, theme ""
                 "02"),               //     themeId 2
         "msgSendMailList",
         expectValue(std::vector<MailVO>{firstMail(), MailVO{}, lastMail()}),
         sendWith<SendMailList>()},
        {"no newer mails",
         fromHex("02"    // command 2
                 "00"),  // mails: 0
         "msgSendQueryMails",
         expectValue(std::vector<MailVO>{}),
         sendWith<SendQueryMails>()},
        {"friends visited lately list<int64>",
         fromHex("03"                   // command 3
                 "02"                   // ids: 2
                 "AC 02"                //   300
                 "80 80 80 80 80 20"),  //   2^40
         "msgSendRecentVisitFriendIds", expectValue(std::vector<long long>{300, 1LL << 40}),
         sendWith<SendRecentVisitFriendIds>()},
        resultVector(4, "msgSendSendMail", sendWith<SendSendMail>()),
        resultVector(5, "msgSendMarkMailRead", sendWith<SendMarkMailRead>()),
        resultVector(6, "msgSendReceiveMailRewards", sendWith<SendReceiveMailRewards>()),
        resultVector(7, "msgSendReceiveAllMailRewards", sendWith<SendReceiveAllMailRewards>()),
    };
}

std::vector<testsupport::RequestPacketRow> mailRequests()
{
    // The first string is the packet's head: a four-byte length, high byte first, then module 12
    // (18 in decimal) and the command. The length is 8 plus the size of the body: 08 for an empty
    // one, 0B for the three bytes AC 02 00.
    return {
        {"private box",
         [] {
             SendMailList request;
             request.mailType = 1;
             request.send();
         },
         "00 00 00 09 12 01", "01"},
        {"mail query: newer than 300 in the system box",
         [] {
             SendQueryMails request;
             request.mailId = 300;
             request.mailType = 0;
             request.send();
         },
         "00 00 00 0B 12 02", "AC 02  00"},
        {"empty body: friends visited lately", [] { SendRecentVisitFriendIds().send(); }, "00 00 00 08 12 03",
         ""},
        {"private mail",
         [] {
             // Body: 300 as AC 02, theme 2, then the text with its length in front, 02 68 69. Six
             // bytes make the length 0E.
             SendSendMail request;
             request.receiverId = 300;
             request.themeId = 2;
             request.content = "hi";
             request.send();
         },
         "00 00 00 0E 12 04", "AC 02  02  02 68 69"},
        {"mark read: mail 2^40 of the private box",
         [] {
             SendMarkMailRead request;
             request.mailId = 1LL << 40;
             request.mailType = 1;
             request.send();
         },
         "00 00 00 0F 12 05", "80 80 80 80 80 20  01"},
        {"attachments of one mail",
         [] {
             // Only mailId is set, yet the body is 07 00: a field left at its default is still
             // written.
             SendReceiveMailRewards request;
             request.mailId = 7;
             request.send([](const int&) {});
         },
         "00 00 00 0A 12 06", "07  00"},
        {"attachments of a box",
         [] {
             SendReceiveAllMailRewards request;
             request.mailType = 0;
             request.send();
         },
         "00 00 00 09 12 07", "00"},
    };
}

// Nothing calls this object by name; constructing it at namespace scope does the registering. It
// is given a function that builds the case, not a finished case.
const ModuleCaseRegistration kRegistration([] {
    return ModuleCase{kModule, listenWith<RecordingMailListener>(), &decodedCommands, mailVectors(), mailRequests()};
});

}  // namespace
}  // namespace MailProtocol
