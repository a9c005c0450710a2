#pragma once

#include <set>
#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The shop module's goods of a mystical shop: six offers of the sample rows at places 0 to 5, those of
// the places given bought, the refreshes made so far, result 0.
struct MysticalOffer
{
    int configId;
    int count;
    int price;
};
const int kMysticalOffers = 6;
MysticalOffer mysticalOffer(int nPlace);
const int kMysticalRefreshes = 1;
Bytes mysticalShopReply(const std::set<int>& bought = {}, int nRefreshes = kMysticalRefreshes);

}  // namespace testsupport
