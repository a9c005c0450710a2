/*
 * Supplies the chat module's cases for decoding incoming messages. A listener records the calls
 * that decoded bytes lead to, and each vector names the operation it expects and a check of the
 * recorded argument. Vectors for answers also carry a sender for the matching request, while
 * pushes and the string-keyed list have none. chatModuleCase() bundles listener, vectors and a
 * list of command numbers that no vector uses. The bytes are written by hand, so a change in a
 * record's field order has to be made in them too.
 */
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "SocialModuleCases.h"

using namespace ChatProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

namespace {

// Has one operation for each of the commands 1 to 5, 101 and 102, and the vectors below reach each
// of them at least once.
class RecordingChatListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    RecordingChatListener() : RecordingListener(msgContainer()) {}

    // The second argument must match the type that a check reads with calls.value<T>(0); the two
    // chat pushes carry a single line, the panel answer a list.
    RECORD_OPERATION(msgSendCommonChat, int)
    RECORD_OPERATION(msgSendInputGMCode, int)
    RECORD_OPERATION(msgSendBgm, std::vector<SkIvVO>)
    RECORD_OPERATION(msgSendWordChatOpen, std::vector<ChatInfo>)
    RECORD_OPERATION(msgSendWordChatClose, int)
    RECORD_OPERATION(msgSendPushToOnline, ChatInfo)
    RECORD_OPERATION(msgSendPushToPlayers, ChatInfo)
};

// Compares one line field by field. EXPECT goes on after a mismatch, so one run shows how far a
// shifted read has spread. For an absent line the callers pass zeros and empty strings.
void expectLine(const ChatInfo& line, int present, int chatType, const std::string& content,
                long long senderId, const std::string& senderName, long long receiverId,
                const std::string& receiverName)
{
    EXPECT_EQ(present, line.present);
    EXPECT_EQ(chatType, line.chatType);
    EXPECT_EQ(content, line.content);
    EXPECT_EQ(senderId, line.senderId);
    EXPECT_EQ(senderName, line.senderName);
    EXPECT_EQ(receiverId, line.receiverId);
    EXPECT_EQ(receiverName, line.receiverName);
}

// The order within a vector is name, bytes, operation, check, sender. Plain int answers use
// expectValue, records and lists a lambda of their own.
std::vector<DecodeVector> chatVectors()
{
    return {
        {"chat line result",
         fromHex("01"    // command 1
                 "00"),  // result 0
         "msgSendCommonChat", expectValue(0), sendWith<SendCommonChat>()},
        {"GM code refused",
         fromHex("02"    // command 2
                 "05"),  // result 5
         "msgSendInputGMCode", expectValue(5), sendWith<SendInputGMCode>()},
        {"string-keyed values list<SkIvVO>",
         fromHex("03"     // command 3
                 "02"     // 2 records
                 "01"     //   0 present
                 "01 61"  //     key "a"
                 "2A"     //     value 42
                 "00"),   //   1 absent
         "msgSendBgm",
         [](const CallRecorder& calls) {
             const auto& values = calls.value<std::vector<SkIvVO>>(0);
             // Stops the check before the indexing when the list is shorter.
             ASSERT_EQ(2u, values.size());
             EXPECT_EQ(1, values[0].present);
             EXPECT_EQ("a", values[0].key);
             EXPECT_EQ(42, values[0].value);
             EXPECT_EQ(0, values[1].present);
             // The absent record comes right after "a" and 42, so values carried over from the
             // record before it would show here.
             EXPECT_EQ("", values[1].key);
             EXPECT_EQ(0, values[1].value);
         },
         nullptr},
        {"chat lines with an absent middle line",
         fromHex("04"                 // command 4
                 "03"                 // lines: 3
                 "01"                 //   0 present
                 "01"                 //     chatType 1: world
                 "02 68 69"           //     content "hi"
                 "AC 02"              //     senderId 300
                 "03 41 6E 6E"        //     senderName "Ann"
                 "00"                 //     receiverId 0
                 "00"                 //     receiverName ""
                 "00"                 //   1 absent
                 "01"                 //   2 present
                 "03"                 //     chatType 3: private
                 "01 78"              //     content "x"
                 "80 80 80 80 80 20"  //     senderId 2^40
                 "01 42"              //     senderName "B"
                 "07"                 //     receiverId 7
                 "01 43"),            //     receiverName "C"
         "msgSendWordChatOpen",
         [](const CallRecorder& calls) {
             const auto& lines = calls.value<std::vector<ChatInfo>>(0);
             ASSERT_EQ(3u, lines.size());
             // The line ends in two zero bytes, receiver id 0 and an empty name. The next 00 is
             // the presence byte of the second line.
             expectLine(lines[0], 1, 1, "hi", 300, "Ann", 0, "");
             expectLine(lines[1], 0, 0, "", 0, "", 0, "");
             // 80 80 80 80 80 20 is 32*2^35 = 2^40. The LL matters: shifting a 32-bit int by 40 is
             // undefined. This line decodes correctly only if the absent one before it took a
             // single byte.
             expectLine(lines[2], 1, 3, "x", 1LL << 40, "B", 7, "C");
         },
         sendWith<SendWordChatOpen>()},
        {"no chat lines",
         fromHex("04"    // command 4
                 "00"),  // lines: 0
         "msgSendWordChatOpen",
         [](const CallRecorder& calls) { EXPECT_TRUE(calls.value<std::vector<ChatInfo>>(0).empty()); },
         sendWith<SendWordChatOpen>()},
        {"chat panel closed",
         fromHex("05"    // command 5
                 "00"),  // result 0
         "msgSendWordChatClose", expectValue(0), sendWith<SendWordChatClose>()},
        {"pushed line for everybody, absent",
         fromHex("65"    // command 101
                 "00"),  // absent
         "msgSendPushToOnline",
         [](const CallRecorder& calls) { expectLine(calls.value<ChatInfo>(0), 0, 0, "", 0, "", 0, ""); },
         nullptr},
        {"pushed GM line for chosen players",
         fromHex("66"             // command 102
                 "01"             // present
                 "02"             // chatType 2: GM channel
                 "02 6F 6B"       // content "ok"
                 "00"             // senderId 0
                 "00"             // senderName ""
                 "AC 02"          // receiverId 300
                 "03 41 6E 6E"),  // receiverName "Ann"
         "msgSendPushToPlayers",
         [](const CallRecorder& calls) {
             // The sender's id and name are both empty while the receiver's are set, so reading
             // the two pairs in the wrong order would fail.
             expectLine(calls.value<ChatInfo>(0), 1, 2, "ok", 0, "", 300, "Ann");
         },
         nullptr},
    };
}

}  // namespace

ModuleCase chatModuleCase()
{
    // The closing numbers sit just outside the commands in use: 0 and 6 around 1 to 5, then 100
    // and 103 around 101 and 102, with 99 and the byte limit 255 besides. A new command that takes
    // one of them has to be removed from this list.
    return {"ChatProtocol",
            Module_Chat,
            listenWith<RecordingChatListener>(),
            chatVectors(),
            {0, 6, 99, 100, 103, 255}};
}
