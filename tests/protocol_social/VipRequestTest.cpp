// Request packets of the VIP module, computed by hand; the charge module has
// no requests.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/VipProtocol.h"
#include "support/RequestPacketRows.h"

using namespace VipProtocol;

namespace {

// The length is 8 plus the body size, followed by module byte 17 and the command. An id of 5 and a
// count of 1 give two body bytes and length 0A.
TEST(VipRequest, HeaderAndBodyOfEachRequest)
{
    testsupport::expectRequestPacketRows({
        {"bargain purchase",
         [] {
             SendBuyBargain request;
             request.bargainId = 5;
             request.bargainCount = 1;
             request.send([](const int&) {});
         },
         "00 00 00 0A 17 02", "05 01"},
        {"bargain goods id 300",
         [] {
             // 300 needs two varint bytes, AC 02, so the body grows to three bytes and the length
             // to 0B.
             SendBuyBargain request;
             request.bargainId = 300;
             request.bargainCount = 10;
             request.send([](const int&) {});
         },
         "00 00 00 0B 17 02", "AC 02  0A"},
        {"empty body: bargain count", [] { SendGetBuyBarginCount().send([](const BuyBarginCountVO&) {}); },
         "00 00 00 08 17 03", ""},
    });
}

}  // namespace
