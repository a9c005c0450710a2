// Request packets of module 1, computed by hand: header bytes 0-5 (big-endian
// total length, module, method) and the body from byte 8 on.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/RequestPacketRows.h"

using namespace UserProtocol;
using testsupport::expectRequestPacketRows;

namespace {

// Sends requests built in small lambdas and compares each packet with two hex strings, header
// bytes 0 to 5 and then the body. The length counts the whole packet, so an empty body gives 8,
// with bytes 6 and 7 counted but listed in neither string. Integers travel as varints, seven bits
// to a byte with the lowest group first. A string starts with its byte length and a list with its
// element count, and fields follow one another without tags, so their order is part of the format.
TEST(UserRequestVectors, HeaderAndBodyOfEachRequestShape)
{
    // The last header byte is the method in hex, so 10 stands for method 16. Wider gaps in a body
    // string only set the fields apart for the reader.
    expectRequestPacketRows({
        {"empty body: heartbeat", [] { SendHeartBeat().send(); }, "00 00 00 08 01 00", ""},
        {"empty body: sign-in", [] { SendSignIn().send([](const int&) {}); }, "00 00 00 08 01 10", ""},
        {"empty body: star item counts",
         [] { SendGetBuyStarItemCount().send([](const std::vector<int>&) {}); }, "00 00 00 08 01 16", ""},
        {"int8: push switch off",
         [] {
             SendSetReceivePushMsgState request;
             request.pushState = 1;
             request.send();
         },
         "00 00 00 09 01 15", "01"},
        {"int64 and list<int32>: attributes 300 of 2006 and 2016",
         [] {
             // 300 is 2 * 128 + 44, which gives AC 02. The next 02 counts keys, not bytes; the
             // body has 7 bytes, so the length is 15, or 0F.
             SendAttributes request;
             request.playerId = 300;
             request.keys = {2006, 2016};
             request.send([](const AttributesVO&) {});
         },
         "00 00 00 0F 01 04", "AC 02  02  D6 0F  E0 0F"},
        {"empty list",
         [] {
             // With no keys the count is still written, as the single byte 00.
             SendAttributes request;
             request.playerId = 1;
             request.send([](const AttributesVO&) {});
         },
         "00 00 00 0A 01 04", "01  00"},
        {"negative int32: buy count -1 of type 2",
         [] {
             // An int32 of -1 fills five bytes, the last holding only the top four bits (0F). The
             // count goes before the type.
             SendBuyAttribute request;
             request.buyCount = -1;
             request.buyType = 2;
             request.send([](const int&) {});
         },
         "00 00 00 0E 01 08", "FF FF FF FF 0F  02"},
        {"int32: buy count of type 1",
         [] {
             SendGetNowBuyCount request;
             request.buyType = 1;
             request.send([](const int&) {});
         },
         "00 00 00 09 01 07", "01"},
        {"strings: visitor login",
         [] {
             SendVisitorLogin request;
             request.userName = "abc";
             request.password = "pw";
             request.send([](const AccountVO&) {});
         },
         "00 00 00 0F 01 01", "03 61 62 63  02 70 77"},
        {"strings and int32: create",
         [] {
             SendCreate request;
             request.userName = "u";
             request.loginKey = "k";
             request.roleHeadId = 7;
             request.roleName = "Ann";
             request.send([](const CreatePlayerVO&) {});
         },
         "00 00 00 11 01 02", "01 75  01 6B  07  03 41 6E 6E"},
        {"strings and int64 2^40: select",
         [] {
             // The literal needs LL because shifting an int by 40 is undefined. Five empty 7-bit
             // groups (80) precede 2^40 / 2^35 = 32, or 20 hex.
             SendSelect request;
             request.userName = "u";
             request.loginKey = "k";
             request.playerId = 1LL << 40;
             request.send([](const BindPlayerVO&) {});
         },
         "00 00 00 12 01 03", "01 75  01 6B  80 80 80 80 80 20"},
        {"empty password and negative int64: reconnect",
         [] {
             // The password is left unset and still occupies its place as a zero length. As an
             // int64, -1 takes ten bytes, so the body is 3 + 1 + 2 + 10 = 16 and the total 24, or
             // 18 hex.
             SendReconnect request;
             request.userName = "ab";
             request.playerId = 300;
             request.reconnectKey = -1;
             request.send([](const BindPlayerVO&) {});
         },
         "00 00 00 18 01 0F", "02 61 62  00  AC 02  FF FF FF FF FF FF FF FF FF 01"},
        {"string: guide state",
         [] {
             SendSetGuideState request;
             request.guideState = "1_2_";
             request.send([](const int&) {});
         },
         "00 00 00 0D 01 12", "04 31 5F 32 5F"},
        {"two int32: star item",
         [] {
             // Here the type precedes the count, the reverse of SendBuyAttribute.
             SendBuyStarItem request;
             request.costType = 3;
             request.buyCount = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0A 01 17", "03 01"},
        {"string: PP login",
         [] {
             SendLoginForPP request;
             request.loginString = "x";
             request.send([](const AccountVO&) {});
         },
         "00 00 00 0A 01 1A", "01 78"},
    });
}

}  // namespace
