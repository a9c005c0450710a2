// Module 7, chat: a recording listener, messages computed by hand field by
// field, and request packets computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "protocol/ModuleCase.h"

using namespace protocoltest;
using testsupport::fromHex;

// In the protocol's own namespace its names come first, before any that the folder's other sources
// bring in, and the module's case keeps names of its own.
namespace ChatProtocol {
namespace {

// Describes chat to the shared module tests through a recording listener, decode vectors and
// request rows. A message's first byte selects the operation, the listener records its value, and
// the vector compares that value with one built by hand, mostly through chatLine. Where a vector
// names a request class, the same bytes also serve as a reply to that request. The request rows go
// the other way, from fields to packet bytes. All of it is handed over by the registration object
// at the end.
class RecordingChatListener : public testsupport::RecordingListener<IMsgEvent>
{
public:
    // The container decides which module's messages are heard; this unqualified name resolves to
    // the one in ChatProtocol.
    RecordingChatListener() : RecordingListener(msgContainer()) {}

    // The recorded type has to be the one the vectors compare, for example int for a plain result
    // and std::vector<ChatInfo> for the lines of command 4.
    RECORD_OPERATION(msgSendCommonChat, int)
    RECORD_OPERATION(msgSendInputGMCode, int)
    RECORD_OPERATION(msgSendBgm, std::vector<SkIvVO>)
    RECORD_OPERATION(msgSendWordChatOpen, std::vector<ChatInfo>)
    RECORD_OPERATION(msgSendWordChatClose, int)
    RECORD_OPERATION(msgSendPushToOnline, ChatInfo)
    RECORD_OPERATION(msgSendPushToPlayers, ChatInfo)
};

// Takes the fields in the order they have in a message, so a call can be checked against the bytes
// from left to right. All seven are set, which lets an absent line be written out as zeros and
// empty strings instead of relying on the defaults of ChatInfo.
ChatInfo chatLine(int present, int chatType, const std::string& content, long long senderId,
                  const std::string& senderName, long long receiverId, const std::string& receiverName)
{
    ChatInfo line;
    line.present = present;
    line.chatType = chatType;
    line.content = content;
    line.senderId = senderId;
    line.senderName = senderName;
    line.receiverId = receiverId;
    line.receiverName = receiverName;
    return line;
}

std::vector<DecodeVector> chatVectors()
{
    // The last item of an entry is the request that the message answers, or nullptr, as for the
    // pushes 101 and 102 (65 and 66 hex). Command 4 appears both with lines and with none, because
    // a count of 0 must still produce a call, with an empty list.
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
         expectRecord<std::vector<SkIvVO>>([](std::vector<SkIvVO>& values) {
             // The message says 2 records, and the absent one counts, so the list must have two
             // elements.
             values.resize(2);
             values[0].present = 1;
             values[0].key = "a";
             values[0].value = 42;
             // An absent record is the byte 00 alone. Key and value are spelled out as empty and 0
             // to state that nothing from the record before it, "a" and 42, may carry over.
             values[1].present = 0;
             values[1].key = "";
             values[1].value = 0;
         }),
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
         expectValue(std::vector<ChatInfo>{
             chatLine(1, 1, "hi", 300, "Ann", 0, ""),
             chatLine(0, 0, "", 0, "", 0, ""),
             chatLine(1, 3, "x", 1LL << 40, "B", 7, "C"),
         }),
         sendWith<SendWordChatOpen>()},
        {"no chat lines",
         fromHex("04"    // command 4
                 "00"),  // lines: 0
         "msgSendWordChatOpen",
         expectValue(std::vector<ChatInfo>{}),
         sendWith<SendWordChatOpen>()},
        {"chat panel closed",
         fromHex("05"    // command 5
                 "00"),  // result 0
         "msgSendWordChatClose", expectValue(0), sendWith<SendWordChatClose>()},
        {"pushed line for everybody, absent",
         fromHex("65"    // command 101
                 "00"),  // absent
         "msgSendPushToOnline",
         expectValue(chatLine(0, 0, "", 0, "", 0, "")),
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
         expectValue(chatLine(1, 2, "ok", 0, "", 300, "Ann")),
         nullptr},
    };
}

std::vector<testsupport::RequestPacketRow> chatRequests()
{
    // The fifth header byte is module 7 and the sixth the method. The length is 8 plus the body,
    // so a packet without fields is 08 long, while the empty GM code adds its zero length byte and
    // gives 09.
    return {
        {"world line: empty receiver name",
         [] {
             // A request orders its fields differently from a ChatInfo: content first, then
             // chatType, then the receiver's name. The receiver is left unset and still sent as
             // 00, so the body is 3 + 1 + 1 = 5 bytes and the length 13, or 0D.
             SendCommonChat request;
             request.content = "hi";
             request.chatType = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0D 07 01", "02 68 69  01  00"},
        {"private line",
         [] {
             // The two 03 bytes in a row are different things: the chat type, then the length of
             // "Ann". With 2 + 1 + 4 = 7 body bytes the length is 15, or 0F.
             SendCommonChat request;
             request.content = "x";
             request.chatType = 3;
             request.receiverName = "Ann";
             request.send([](const int&) {});
         },
         "00 00 00 0F 07 01", "01 78  03  03 41 6E 6E"},
        {"GM code",
         [] {
             // Three letters and their length byte make 4, so the length is 12, or 0C.
             SendInputGMCode request;
             request.gmCode = "add";
             request.send([](const int&) {});
         },
         "00 00 00 0C 07 02", "03 61 64 64"},
        {"empty GM code", [] { SendInputGMCode().send([](const int&) {}); }, "00 00 00 09 07 02", "00"},
        {"empty body: panel opens", [] { SendWordChatOpen().send([](const std::vector<ChatInfo>&) {}); },
         "00 00 00 08 07 04", ""},
        {"empty body: panel closes", [] { SendWordChatClose().send([](const int&) {}); }, "00 00 00 08 07 05",
         ""},
    };
}

// The order in which objects like this one are constructed across source files is unspecified, so
// a module's case must not depend on another module being registered already.
const ModuleCaseRegistration kRegistration([] {
    // The order of the items is fixed: module number, listener factory, decoded commands, decode
    // vectors, request rows. Vectors or rows added to the two functions above are picked up here
    // without further changes.
    return ModuleCase{kModule, listenWith<RecordingChatListener>(), &decodedCommands, chatVectors(), chatRequests()};
});

}  // namespace
}  // namespace ChatProtocol
