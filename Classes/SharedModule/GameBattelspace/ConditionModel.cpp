/*
 * Decides from a condition row's level text and VIP level whether a game system is open, newly
 * opened or shown as a button. ConditionVo turns the level text into numbers, and the
 * ConditionRule functions combine them with the row's other fields. A caller that has only an id
 * goes through isSystemOpenById, which finds the row and takes both levels from RoleManager.
 * Nothing is cached, so each check parses the text again.
 */
#include "SharedModule/GameBattelspace/ConditionModel.h"

#include <climits>

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

namespace {
const int kNeverLevel = 999;

void splitLevel(const std::string& strLevel, Utils::StringDeque& parts)
{
    Utils::split(strLevel, "_", parts, true);
}
}  // namespace

int ConditionVo::getMinLevel() const
{
    Utils::StringDeque parts;
    splitLevel(m_strLevel, parts);
    int nLower = kNeverLevel;
    if (!parts.empty() && !RecordText::readInt(parts[0], nLower)) {
        cocos2d::CCLog("ConditionConfig id = %d: level \"%s\" has no lower bound", m_nId, m_strLevel.c_str());
        // Set again so that the result does not depend on what a failed read leaves behind.
        nLower = kNeverLevel;
    }
    return nLower;
}

bool ConditionVo::getLevelRange(int& nLower, int& nUpper) const
{
    Utils::StringDeque parts;
    splitLevel(m_strLevel, parts);
    // Stands when there is no second part: "30" gives 30 to INT_MAX, "30_50" gives 30 to 50.
    nUpper = INT_MAX;
    const bool bValid = !parts.empty() && RecordText::readInt(parts[0], nLower) &&
                        (parts.size() < 2 || RecordText::readInt(parts[1], nUpper));
    if (!bValid)
        cocos2d::CCLog("ConditionConfig id = %d: level \"%s\" is not a level range", m_nId,
                       m_strLevel.c_str());
    return bValid;
}

namespace ConditionRule {
bool isSystemOpen(const ConditionVo& condition, int nLevel, int nVipLevel)
{
    int nLower = 0;
    int nUpper = 0;
    // The bounds are compared only after a successful read, so an unusable level text counts as
    // level not met.
    const bool bLevelMet = condition.getLevelRange(nLower, nUpper) && nLower <= nLevel && nLevel <= nUpper;
    const bool bVipMet = nVipLevel >= condition.getVipLevel();
    // With "30_50" and VIP level 3, a level 20 player of VIP 3 passes when the type is false and
    // fails when it is true.
    return condition.getType() ? (bLevelMet && bVipMet) : (bLevelMet || bVipMet);
}

bool isSystemOpenById(int nConditionId)
{
    ConditionVo* pCondition = findGameRecord<ConditionVo>(ConditionConfig, nConditionId);
    if (!pCondition) return false;
    RoleManager* pRole = Singleton<RoleManager>::instance();
    return isSystemOpen(*pCondition, pRole->getLevel(), pRole->getVipLevel());
}

// Matches the lower bound exactly: "30_50" is new at level 30 and no longer at 31.
bool isNewSystemAtLevel(const ConditionVo& condition, int nLevel)
{
    // A level text without both bounds names no system that opens.
    Utils::StringDeque parts;
    splitLevel(condition.getLevel(), parts);
    return parts.size() >= 2 && condition.getOrder() >= 1 && condition.getMinLevel() == nLevel;
}

bool namesBarButton(const ConditionVo& condition)
{
    Utils::StringDeque parts;
    splitLevel(condition.getLevel(), parts);
    return parts.size() >= 2 && condition.getPosIndex() >= 1 && condition.getPosOrder() >= 1;
}

bool showsBarButton(const ConditionVo& condition, int nLevel)
{
    return namesBarButton(condition) && nLevel >= condition.getMinLevel();
}
}  // namespace ConditionRule

void registerBattlespaceRecordClasses()
{
    DATA_RECORD_CLASSES(ConditionVo);
}
