// Request packet of the notice module, computed by hand.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "support/RequestPacketRows.h"

using namespace NoticeProtocol;

namespace {

TEST(NoticeRequest, HeaderOfTheEmptyBody)
{
    testsupport::expectRequestPacketRows({
        {"empty body: notices in force", [] { SendGetNotices().send([](const std::vector<NoticeVO>&) {}); },
         "00 00 00 08 14 01", ""},
    });
}

}  // namespace
