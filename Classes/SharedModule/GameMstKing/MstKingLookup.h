#ifndef SHAREDMODULE_GAMEMSTKING_MSTKINGLOOKUP_H
#define SHAREDMODULE_GAMEMSTKING_MSTKINGLOOKUP_H

#include <string>
#include <vector>

class MstKingVo;
class MstKingStarVo;
class MstKingGrowConfigVo;

// What the monster king's tables answer, beside them: the king, star, growth and skill rows, read at the
// moment of the call with the own role's current king (attribute 2020), star (2021) and quality identity
// (1030). Every feature that shows a king asks here; the king's module keeps its requests and its dots.
namespace MstKingLookup {
// The "MstKingConfig" record of a king; null (logged with table and id) when there is none.
MstKingVo* getMstKingVoByKingId(int nKingId);
// The star row of a king and star; null when there is none.
MstKingStarVo* getMstStarVoByIdAndStar(int nKingId, int nStar);
// The star row of the player's current king at its current star; null when there is none.
MstKingStarVo* getCurrentMstKingStarVo();
// The model of a skin (a star row id); "" (logged) for an unknown skin.
std::string getMstKingModelBySkinId(int nSkinId);
// The head-icon number of that star row; 0 when there is no row.
int getMstKingIconByHeroIdAndStar(int nKingId, int nStar);
// Empties the list, then every star row of the king in file order.
void getMstKingStarListByHeroId(int nKingId, std::vector<MstKingStarVo*>& stars);
// The star of the king's first row without cost items; 0 when none.
int getMaxStarByHeroId(int nKingId);
// The current star row is the king's top star.
bool checkHeroRiseStarMax();
// The stone and count of the current star row's rise; 0 and 0 without a row.
void getHeroRiseStarStoneNum(int nUnused, int& nStoneId, int& nStoneCount);
// Grade and step of the current quality identity; 1 and 0 for an unknown king.
void getTargetHeroCurQuality(int nKingId, int& nQuality, int& nUpgradeCount);
// The shown skills of the king at a grade (0: the current one); "" without a row.
void getMstKingSkillStr(std::string& strSkills, int nKingId, int nQuality);
// The king's next quality identity after the given one; 0 at the top quality or when none follows.
int getHeroNextQualityIdentity(int nKingId, int nQualityIdentity);
// The grow row of that king and identity; null (logged) when there is none.
MstKingGrowConfigVo* findGrowRow(int nKingId, int nQualityIdentity);
// The grow row of that king and identity has no cost: its top quality. False (logged) without a row.
bool checkHeroUpgradeMaxBaseId(int nKingId, int nQualityIdentity);
// The same at the current quality identity.
bool checkHeroUpgradeMax(int nKingId);
// The stones the next quality of the king costs from the current quality identity ("itemId_count"
// joined by "|"); "" (logged) without a grow row.
std::string getHeroUpgradeCostItems(int nKingId);
// One value per asked key at that level, quality identity and star; 0s (logged) without the rows.
void getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nKingId, int nLevel,
                    int nQualityIdentity, int nStar);
}  // namespace MstKingLookup

#endif
