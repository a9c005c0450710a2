#include "GameData/CostPairs.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"

namespace CostPairs {

std::vector<CostPair> parse(const std::string& strCosts, const std::string& strOwner)
{
    std::vector<CostPair> pairs;
    if (strCosts.empty()) return pairs;
    Utils::StringDeque entries;
    Utils::split(strCosts, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) {
            cocos2d::CCLog("%s: cost '%s' is not an item and a count; left out", strOwner.c_str(), strEntry.c_str());
            continue;
        }
        pairs.push_back({Utils::converToInt(parts[0]), Utils::converToInt(parts[1])});
    }
    return pairs;
}

}  // namespace CostPairs
