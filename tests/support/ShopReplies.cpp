/*
 * Encodes a mystical shop's reply from offers worked out by place, so the same place gives the
 * same goods each time and only the bought marks and refresh count vary.
 */
#include "support/ShopReplies.h"

#include <set>

#include "support/ScriptedReplies.h"

namespace testsupport {

MysticalOffer mysticalOffer(int nPlace)
{
    const int configs[kMysticalOffers] = {1, 2, 4, 5, 1, 4};
    // Place 3 gives config 5, count 2 and price 4; nPlace indexes the array unchecked, so it must
    // lie in 0 to 5.
    return {configs[nPlace], 1 + nPlace % 2, 1 + nPlace};
}

Bytes mysticalShopReply(const std::set<int>& bought, int nRefreshes)
{
    // present; offers (each present, place, number, "MysticalShopConfig" id, price, bought); refreshes; result
    ReplyBody body;
    body.int8(1).count(kMysticalOffers);
    for (int i = 0; i < kMysticalOffers; ++i) {
        const MysticalOffer offer = mysticalOffer(i);
        body.int8(1).int8(static_cast<signed char>(i)).int32(offer.count).int32(offer.configId).int32(offer.price);
        body.int8(bought.count(i) != 0 ? 1 : 0);
    }
    return body.int32(nRefreshes).int32(0).bytes();
}

}  // namespace testsupport
