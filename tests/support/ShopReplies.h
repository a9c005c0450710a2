#pragma once

#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The shop module's goods of a mystical shop: six offers of the sample rows, ids 0 to 5, none bought,
// refreshed once, result 0.
Bytes mysticalShopReply();
// The star items bought today, in the order of "UpStarItemConfig" ids 1 to 4: the third sold out.
Bytes starItemCountsReply();

}  // namespace testsupport
