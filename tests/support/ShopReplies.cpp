#include "support/ShopReplies.h"

#include <iterator>

#include "support/ScriptedReplies.h"

namespace testsupport {

Bytes mysticalShopReply()
{
    // present; offers (each present, server id, number, "MysticalShopConfig" id, price, bought); refreshes; result
    const int configs[] = {1, 2, 4, 5, 1, 4};
    ReplyBody body;
    body.int8(1).count(std::size(configs));
    for (int i = 0; i < static_cast<int>(std::size(configs)); ++i)
        body.int8(1).int8(static_cast<signed char>(i)).int32(1 + i % 2).int32(configs[i]).int32(1 + i).int8(0);
    return body.int32(1).int32(0).bytes();
}

Bytes starItemCountsReply()
{
    return ReplyBody().count(4).int32(0).int32(2).int32(3).int32(1).bytes();
}

}  // namespace testsupport
