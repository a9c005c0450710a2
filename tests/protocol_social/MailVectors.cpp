/*
 * Supplies the mail module's messages to the shared decode, reply and mutation suites.
 * mailModuleCase bundles the module id, a factory for the recording listener, the vectors and the
 * commands that must be ignored. A suite delivers a vector's bytes, the listener or a reply
 * callback records the decoded value under an operation name, and the vector's check reads that
 * value back as call 0. Bytes, expected values and operation names therefore have to change
 * together.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/MailProtocol.h"
#include "SocialModuleCases.h"

using namespace MailProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// IMsgEvent and msgContainer resolve through the using directive for MailProtocol, which ties this
// recorder to the mail module. The type given for an operation is the one a check must name in
// calls.value, and the operation name is what a vector's operation string is compared with.
class RecordingMailListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingMailListener() : RecordingListener(msgContainer()) {}

    RECORD_OPERATION(msgSendMailList, std::vector<MailVO>)
    RECORD_OPERATION(msgSendQueryMails, std::vector<MailVO>)
    RECORD_OPERATION(msgSendRecentVisitFriendIds, std::vector<long long>)
    RECORD_OPERATION(msgSendSendMail, int)
    RECORD_OPERATION(msgSendMarkMailRead, int)
    RECORD_OPERATION(msgSendReceiveMailRewards, int)
    RECORD_OPERATION(msgSendReceiveAllMailRewards, int)
};

// The parameters follow the wire order of a reward, so a call reads like its bytes: 01 E9 07 05 00
// 00 becomes 1, 1001, 5, 0, 0.
void expectReward(const RewardVO& reward, int present, int id, int count, int rewardType, int star)
{
    EXPECT_EQ(present, reward.present);
    EXPECT_EQ(id, reward.id);
    EXPECT_EQ(count, reward.count);
    EXPECT_EQ(rewardType, reward.rewardType);
    EXPECT_EQ(star, reward.star);
}

// Expects the mail whose fields are nearly all filled, including numbers of one, two and six
// bytes. A field read with the wrong width or in the wrong order shifts everything after it.
void expectFirstMail(const MailVO& mail)
{
    EXPECT_EQ(1, mail.present);
    EXPECT_EQ("hi", mail.content);
    // Needs more than 32 bits, so a decoder that cut the time to an int would yield 0 here.
    EXPECT_EQ(1LL << 40, mail.expirationTime);
    EXPECT_EQ(10001, mail.heroId);
    EXPECT_EQ(300, mail.mailId);
    EXPECT_EQ(4, mail.qualityIdentity);
    // Stops this function on a wrong count, before the indexing below could run past the end of
    // the list.
    ASSERT_EQ(3u, mail.rewards.size());
    expectReward(mail.rewards[0], 1, 1001, 5, 0, 0);
    // An absent reward takes a single 00 byte, keeps its place in the list and leaves its fields
    // at zero. The next reward is therefore still at index 2.
    expectReward(mail.rewards[1], 0, 0, 0, 0, 0);
    expectReward(mail.rewards[2], 1, 7, 1, 1, 3);
    EXPECT_EQ(1, mail.sendTime);
    EXPECT_EQ(0, mail.senderId);
    EXPECT_EQ("", mail.senderName);
    EXPECT_EQ(3, mail.star);
    EXPECT_EQ(1, mail.mailState);
    EXPECT_EQ("Tt", mail.theme);
    EXPECT_EQ(0, mail.themeId);
}

// Reading this mail correctly depends on the absent one before it using up exactly one byte. Its
// zero numbers, empty strings and empty reward list also take one byte each, so mailId 7 comes
// after the present flag and three zero bytes.
void expectLastMail(const MailVO& mail)
{
    EXPECT_EQ(1, mail.present);
    EXPECT_EQ("", mail.content);
    EXPECT_EQ(7, mail.mailId);
    EXPECT_TRUE(mail.rewards.empty());
    EXPECT_EQ(5, mail.senderId);
    EXPECT_EQ("B", mail.senderName);
    EXPECT_EQ(0, mail.mailState);
    EXPECT_EQ(2, mail.themeId);
}

std::vector<DecodeVector> mailVectors()
{
    // Each entry gives a name, the bytes, the operation, the check and the sender of the matching
    // request. The sender must belong to the command in the first byte, since the reply tests
    // answer that request with these bytes.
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
         [](const CallRecorder& calls) {
             const auto& mails = calls.value<std::vector<MailVO>>(0);
             // An assertion returns only from this lambda, which is enough to protect the three
             // index accesses that follow.
             ASSERT_EQ(3u, mails.size());
             expectFirstMail(mails[0]);
             // The absent mail is delivered as an element with present 0 instead of being dropped,
             // so the list still has three entries.
             EXPECT_EQ(0, mails[1].present);
             EXPECT_EQ(0, mails[1].mailId);
             EXPECT_TRUE(mails[1].rewards.empty());
             expectLastMail(mails[2]);
         },
         sendWith<SendMailList>()},
        {"no newer mails",
         fromHex("02"    // command 2
                 "00"),  // mails: 0
         "msgSendQueryMails",
         [](const CallRecorder& calls) { EXPECT_TRUE(calls.value<std::vector<MailVO>>(0).empty()); },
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

}  // namespace

ModuleCase mailModuleCase()
{
    // Commands 1 to 7 have vectors above, so 0 and 8 sit just outside that range, and 255 is the
    // largest value the command byte can hold.
    return {"MailProtocol",
            Module_Mail,
            listenWith<RecordingMailListener>(),
            mailVectors(),
            {0, 8, 99, 100, 101, 255}};
}
