// Request packets of the mail module, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/MailProtocol.h"
#include "support/RequestPacketRows.h"

using namespace MailProtocol;

namespace {

TEST(MailRequest, HeaderAndBodyOfEachRequest)
{
    // The first four header bytes hold the total length, which is 8 plus the body size. The
    // private mail has a body of AC 02, 02 and 02 68 69, six bytes, so its length is 14, or 0E.
    // Integers go out in groups of seven bits, lowest first, with the top bit set while more
    // follow: 300 is 44 + 2 * 128, hence AC 02.
    testsupport::expectRequestPacketRows({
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
             // The long long literal is needed because an int cannot be shifted by 40. Five empty
             // groups cover bits 0 to 34, leaving 2^5, or 20 hex, in the sixth byte.
             request.mailId = 1LL << 40;
             request.mailType = 1;
             request.send();
         },
         "00 00 00 0F 12 05", "80 80 80 80 80 20  01"},
        {"attachments of one mail",
         [] {
             SendReceiveMailRewards request;
             // Only mailId is assigned, yet the expected body has a second byte, 00, making the
             // length 8 + 2 = 10.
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
    });
}

}  // namespace
