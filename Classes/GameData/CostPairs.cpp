#include "GameData/CostPairs.h"

#include "CCConsole.h"
#include "Common/Units/FieldSplit.h"
#include "Common/Units/Utils.h"

namespace CostPairs {
namespace {

// The owner's words are made only for a line logged: records read their costs row by row, and the words
// made for every row had cost more than the costs' reading.
template <class OwnerWords>
std::vector<CostPair> parsePairs(const char* pCosts, std::size_t nLength, const OwnerWords& ownerWords)
{
    std::vector<CostPair> pairs;
    forEachField(pCosts, nLength, '|', [&](const char* pEntry, std::size_t nEntry) {
        if (nEntry == 0) return;
        LeadingFields parts = leadingFields(pEntry, nEntry, '_', true);
        if (parts.nCount != 2) {
            cocos2d::CCLog("%s: cost '%s' is not an item and a count; left out", ownerWords().c_str(),
                           std::string(pEntry, nEntry).c_str());
            return;
        }
        pairs.push_back({Utils::converToInt(std::move(parts.first)), Utils::converToInt(std::move(parts.second))});
    });
    return pairs;
}

}  // namespace

std::vector<CostPair> parse(const std::string& strCosts, const std::string& strOwner)
{
    return parsePairs(strCosts.data(), strCosts.size(), [&strOwner]() -> const std::string& { return strOwner; });
}

std::vector<CostPair> parse(const char* pCosts, std::size_t nLength, const char* pszTable, int nId)
{
    return parsePairs(pCosts, nLength, [pszTable, nId]() { return std::string(pszTable) + " id = " + std::to_string(nId); });
}

}  // namespace CostPairs
