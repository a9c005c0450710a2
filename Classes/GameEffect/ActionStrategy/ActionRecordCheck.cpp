/*
 * Filters one unit action before the effect builders see it. checkUnitAction copies the action,
 * lets checkSkill settle the skill and its hits, then runs the other effect lists through keepOnly
 * with a test for each kind of record. ActionLog is made once per action and supplies the common
 * start of the log lines, and findUnitSite decides whether a referenced unit is on the
 * battlefield. The builders rely on the result: a skill id that is still not 0 has both a skill
 * row and an acting unit with a site.
 */
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameEffect/ActionStrategy/ActionStrategyConstants.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FightProtocol;

namespace {

// Accepts types 0, 1, 2 and 4; type 3 is refused like any number outside the list.
bool isBattleUnitType(int nType)
{
    return nType == 0 || nType == 1 || nType == 2 || nType == 4;
}

// What every log line of one action starts with.
class ActionLog
{
public:
    explicit ActionLog(const UnitActionEventVO& action)
        : m_nRound(action.round), m_strUnit(makeUnitID(action.unit.unitType, action.unit.unitId))
    {
    }

    // Takes printf arguments, which the compiler may not check here: texts must be passed as C
    // strings. A message longer than 255 characters is cut, since vsnprintf stays within the
    // buffer and terminates it.
    void leftOut(const char* pszFormat, ...) const
    {
        char what[256];
        va_list args;
        va_start(args, pszFormat);
        vsnprintf(what, sizeof(what), pszFormat, args);
        va_end(args);
        CCLog("ActionStrategy: round %d, unit %s: %s; left out", m_nRound, m_strUnit.c_str(), what);
    }

    // False (logged) for a reference to a unit the battlefield does not have.
    bool checkUnit(const UnitIdVO& unit, const char* pszWhat) const
    {
        // Tested before the site lookup, which returns null for a bad type too; this way the log
        // tells a wrong type from a missing unit.
        if (!isBattleUnitType(unit.unitType)) {
            leftOut("%s names unit type %d", pszWhat, unit.unitType);
            return false;
        }
        if (!findUnitSite(unit)) {
            leftOut("%s names unknown unit %s", pszWhat, makeUnitID(unit.unitType, unit.unitId).c_str());
            return false;
        }
        return true;
    }

private:
    int m_nRound;
    std::string m_strUnit;
};

// Keeps the records for which keep returns true, in their old order: remove_if moves them forward
// and erase cuts the rest. The test runs once per record, so one that logs does not repeat itself.
template <class Record, class Keep>
void keepOnly(std::vector<Record>& records, Keep keep)
{
    records.erase(std::remove_if(records.begin(), records.end(), [&](const Record& r) { return !keep(r); }),
                  records.end());
}

// A position is a two-digit number, row in the tens and column in the ones, both 1 to 3. 23 is row
// 2, column 3; 14 fails on its column, and 0 fails on both.
bool isGridPosition(int nPosition)
{
    const int nRow = nPosition / 10;
    const int nColumn = nPosition % 10;
    return nRow >= 1 && nRow <= 3 && nColumn >= 1 && nColumn <= 3;
}

// Leaves the action either with a usable skill or with none. If the acting unit or the skill row
// is missing, skillId becomes 0 and the hits go, so the action is then built like one without
// skill and its buffs and other effects can still show.
void checkSkill(UnitActionEventVO& action, const ActionLog& log)
{
    if (action.skillId == 0) {
        if (!action.effect3.empty()) {
            log.leftOut("%d skill effects on an action without skill", static_cast<int>(action.effect3.size()));
            action.effect3.clear();
        }
        return;
    }
    const char* pszDrop = nullptr;
    // The 0/0 reference has the valid unit type 0, so it gets its own test first; that also avoids
    // a second log line from checkUnit.
    if (isNoUnit(action.unit) || !log.checkUnit(action.unit, "the acting unit"))
        pszDrop = "the attacker is unknown";
    else if (!Singleton<SkillManager>::instance()->getSkillVoById(action.skillId))
        pszDrop = "the skill has no SkillConfig row";
    if (pszDrop) {
        // Logged before skillId is cleared, or the line would name skill 0.
        log.leftOut("attack of skill %d, %s", action.skillId, pszDrop);
        action.skillId = 0;
        action.effect3.clear();
        return;
    }
    const int nSkillId = action.skillId;
    keepOnly(action.effect3, [&](const ActionEffectSkillVO& effect) {
        if (effect.skillId != nSkillId) {
            log.leftOut("skill effect of skill %d in an action of skill %d", effect.skillId, nSkillId);
            return false;
        }
        if (effect.damageValue < 0) {
            log.leftOut("skill effect with negative damage %d", effect.damageValue);
            return false;
        }
        return log.checkUnit(effect.target, "a skill effect");
    });
}

}  // namespace

bool isNoUnit(const UnitIdVO& unit)
{
    return unit.unitType == 0 && unit.unitId == 0;
}

FightSite* findUnitSite(const UnitIdVO& unit)
{
    if (!isBattleUnitType(unit.unitType)) return nullptr;
    return battleStage().siteOfUnit(makeUnitID(unit.unitType, unit.unitId));
}

bool isUsableArmatureName(const std::string& strName, const char* pszContext, int nId)
{
    if (Utils::isNameInsideFolder(strName)) return true;
    CCLog("ActionStrategy: %s %d names the armature %s outside the skill folder; not shown", pszContext, nId,
          strName.c_str());
    return false;
}

UnitActionEventVO checkUnitAction(const UnitActionEventVO& source)
{
    // The filters work on this copy and the caller's action stays as received.
    UnitActionEventVO action = source;
    const ActionLog log(action);

    checkSkill(action, log);
    // Only the attributes are dropped, not the action. An action without a unit keeps them.
    if (!isNoUnit(action.unit) && !action.attributes.empty() && !findUnitSite(action.unit)) {
        log.leftOut("the acting unit's attributes, the unit is unknown");
        action.attributes.clear();
    }
    keepOnly(action.effect4, [&](const ActionEffectBuffVO& buff) {
        if (buff.buffOp < 0 || buff.buffOp > 4) {
            log.leftOut("buff %d of kind %d", buff.buffId, buff.buffOp);
            return false;
        }
        if (!log.checkUnit(buff.target, "a buff")) return false;
        // Kind 2 shows an image label only and needs no row.
        if (buff.buffOp != 2 && !Singleton<SkillManager>::instance()->getSkillBufferVoById(buff.buffId)) {
            log.leftOut("buff %d has no BuffConfig row", buff.buffId);
            return false;
        }
        return true;
    });
    keepOnly(action.effect5, [&](const ActionEffectDotVO& dot) {
        if (dot.dotType < 1 || dot.dotType > 3) {
            log.leftOut("over-time effect of kind %d", dot.dotType);
            return false;
        }
        if (dot.damageValue < 0) {
            log.leftOut("over-time effect with negative value %d", dot.damageValue);
            return false;
        }
        return log.checkUnit(dot.target, "an over-time effect");
    });
    keepOnly(action.effect6,
             [&](const ActionEffectAttrVO& attr) { return log.checkUnit(attr.target, "an attribute change"); });
    // Summoned units have no site yet, so checkUnit would refuse them; only their type and
    // position are tested. A call-up whose units are all dropped stays in the list with an empty
    // one.
    for (ActionEffectCallUpVO& callUp : action.effect7) {
        keepOnly(callUp.units, [&](const UnitAttributesVO& unit) {
            if (!isBattleUnitType(unit.unit.unitType)) {
                log.leftOut("summoned unit of type %d", unit.unit.unitType);
                return false;
            }
            // Stays 0 when the unit has no position attribute, which the grid test then refuses.
            // If the key occurs twice, the last value counts.
            int nPosition = 0;
            for (const auto& cell : unit.attributes)
                if (cell.key == ActionStrategyConstants::kPositionKey) nPosition = cell.value;
            if (!isGridPosition(nPosition)) {
                log.leftOut("summoned unit %s at position %d",
                            makeUnitID(unit.unit.unitType, unit.unit.unitId).c_str(), nPosition);
                return false;
            }
            return true;
        });
    }
    keepOnly(action.effect8, [&](const ActionEffectReliveVO& relive) {
        return log.checkUnit(relive.target, "a revival");
    });
    return action;
}
