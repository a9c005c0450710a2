#pragma once

#include <vector>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The shop module's goods of a mystical shop: six offers of the sample rows, ids 0 to 5, none bought,
// refreshed once, result 0.
Bytes mysticalShopReply();

}  // namespace testsupport
