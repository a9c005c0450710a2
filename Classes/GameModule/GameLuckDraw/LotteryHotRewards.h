#ifndef GAMEMODULE_GAMELUCKDRAW_LOTTERYHOTREWARDS_H
#define GAMEMODULE_GAMELUCKDRAW_LOTTERYHOTREWARDS_H

#include <string>
#include <vector>

class LuckyDrawConfigVo;
class MstKingVo;

// Which rewards of "LotteryConfig" a module page advertises: the hot rows (hot 1 or more) whose condition
// the player meets, lowest hot rank first, at most as many as the page has places.
namespace LotteryHotRewards {

constexpr std::size_t kHotPlaces = 6;
// The reward group of the equipment module's hot rewards.
constexpr int kEquipGroup = 201;

// "" and "-1" always pass; otherwise "type_value" parts joined by "|", type 1 naming the king's id and type 2
// its job. Without the king's record only the conditions that always pass do.
bool kingConditionPasses(const std::string& strCondition, int nKingId, const MstKingVo* pKing);
// The hot rows of the group for the king.
std::vector<LuckyDrawConfigVo*> kingRows(int nGroup, int nKingId, const MstKingVo* pKing);
// The hot rows of the equipment group whose "x_min_max" condition holds the role's level; a condition of
// fewer than three numbers is logged and its row left out.
std::vector<LuckyDrawConfigVo*> equipRows(int nRoleLevel);

}  // namespace LotteryHotRewards

#endif
