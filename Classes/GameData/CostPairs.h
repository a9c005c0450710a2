#ifndef GAMEDATA_COSTPAIRS_H
#define GAMEDATA_COSTPAIRS_H

#include <cstddef>
#include <string>
#include <vector>

// One pair of a cost text: what is paid (an item id or a resource type) and how many.
struct CostPair
{
    int nFirst = 0;
    int nCount = 0;
};

namespace CostPairs {

// Reads a cost text of "a_b" pairs joined by "|" (empty pieces dropped). A pair that is not two parts is
// logged with the owner's words and left out.
std::vector<CostPair> parse(const std::string& strCosts, const std::string& strOwner);
// The same for the text at [pCosts, pCosts + nLength) of a table's row, its owner's words being
// "<table> id = <id>".
std::vector<CostPair> parse(const char* pCosts, std::size_t nLength, const char* pszTable, int nId);

}  // namespace CostPairs

#endif
