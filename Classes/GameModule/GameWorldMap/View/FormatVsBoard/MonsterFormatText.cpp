/*
 * Turns a monster formation text into the enemy side of an editor. showOnEditor() has sumPower()
 * check the text and add up the power, then fills the grid and the power label from the result.
 */
#include "GameModule/GameWorldMap/View/FormatVsBoard/MonsterFormatText.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "SharedModule/RecordLookup.h"

namespace MonsterFormatText {

// Accepts the whole text or nothing: one malformed entry or unknown monster makes it return false
// with nPower at 0. For "3_101|5_102" it adds the powers of monsters 101 and 102; the site numbers
// are not checked.
bool sumPower(const std::string& strFormat, int& nPower)
{
    nPower = 0;
    int nSum = 0;
    Utils::StringDeque entries;
    Utils::split(strFormat, "|", entries, true);
    if (entries.empty()) {
        cocos2d::CCLog("Monster formation \"%s\" names no monster", strFormat.c_str());
        return false;
    }
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) {
            cocos2d::CCLog("Monster formation \"%s\": entry \"%s\" is not a site and a monster", strFormat.c_str(),
                           strEntry.c_str());
            return false;
        }
        MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, Utils::converToInt(parts[1]));
        if (!pMonster) {
            cocos2d::CCLog("Monster formation \"%s\": %s has no monster %s", strFormat.c_str(), MonsterConfig,
                           parts[1].c_str());
            return false;
        }
        nSum += pMonster->calcMonsterPower();
    }
    // Handed over only now, so a failure midway leaves no partial sum.
    nPower = nSum;
    return true;
}

void showOnEditor(SiteFormatComponent* pEditor, const std::string& strFormat)
{
    if (!pEditor) return;
    int nPower = 0;
    const bool bValid = sumPower(strFormat, nPower);
    // A rejected text clears the grid, and the label then reads 0.
    if (FormationEnemyArea* pGrid = pEditor->getEnemyArea()) pGrid->setFormationEnemyDetail(bValid ? strFormat : "");
    pEditor->setEnemyPowerText(Utils::convertToString(nPower));
}

}  // namespace MonsterFormatText
