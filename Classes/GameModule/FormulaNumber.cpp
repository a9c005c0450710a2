/*
 * Turns a row of the formula table, found by base id, into an int, either by reading its
 * expression as a plain whole number or by running it through the Lua actuator.
 */
#include "GameModule/FormulaNumber.h"

#include "GameData/TableNames.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "GameModule/RecordText.h"
#include "cocos2d.h"

namespace FormulaNumber {

bool readInt(int nFormulaId, int& nValue)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    // A missing row returns before nValue is written, so the caller's value stays.
    if (!pFormula) return false;
    if (!RecordText::readInt(pFormula->getExpression(), nValue)) {
        cocos2d::CCLog("%s id = %d: \"%s\" is not a whole number", FormulaConfig, nFormulaId,
                       pFormula->getExpression().c_str());
        return false;
    }
    return true;
}

bool evalInt(int nFormulaId, int& nValue)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    if (!pFormula) return false;
    LuaExpActuator* pActuator = LuaExpActuator::create();
    // The cast cuts a fraction off toward zero: 7.9 becomes 7.
    nValue = static_cast<int>(pActuator->execExpressResult(pFormula->getExpression().c_str(), true));
    return true;
}

}  // namespace FormulaNumber
