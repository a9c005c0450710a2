// Request packets of the chat module, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "support/RequestPacketRows.h"

using namespace ChatProtocol;

namespace {

// The fourth header byte is 8 plus the body length. A string is its length followed by its bytes,
// so "hi" is 02 68 69.
TEST(ChatRequest, HeaderAndBodyOfEachRequest)
{
    testsupport::expectRequestPacketRows({
        {"world line: empty receiver name",
         [] {
             // The receiver name is left unset and still takes one byte, the length 00, at the end
             // of the body.
             SendCommonChat request;
             request.content = "hi";
             request.chatType = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0D 07 01", "02 68 69  01  00"},
        {"private line",
         [] {
             // The body order is content, type, receiver, whatever order the fields are set in.
             // Its 2 + 1 + 4 bytes give the length 0F.
             SendCommonChat request;
             request.content = "x";
             request.chatType = 3;
             request.receiverName = "Ann";
             request.send([](const int&) {});
         },
         "00 00 00 0F 07 01", "01 78  03  03 41 6E 6E"},
        {"GM code",
         [] {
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
    });
}

}  // namespace
