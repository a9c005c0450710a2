/*
 * Turns the expression text of a formula row into a number in one of two ways: by parsing the text
 * as a literal, or by running it through LuaExpActuator. Each path first finds the row by its base
 * id and stops when there is none. The literal readers accept the text only as a whole and log
 * what they reject, while the evaluating ones return true as soon as the row exists, whatever the
 * expression gives.
 */
#include "SharedModule/FormulaNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameData/TableNames.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "SharedModule/RecordText.h"
#include "cocos2d.h"

namespace FormulaNumber {

bool readInt(int nFormulaId, int& nValue)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    if (!pFormula) return false;
    if (!RecordText::readInt(pFormula->getExpression(), nValue)) {
        cocos2d::CCLog("%s id = %d: \"%s\" is not a whole number", FormulaConfig, nFormulaId,
                       pFormula->getExpression().c_str());
        return false;
    }
    return true;
}

int plainInt(int nFormulaId)
{
    int nValue = 0;
    return readInt(nFormulaId, nValue) ? nValue : 0;
}

float plainFloat(int nFormulaId)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    if (!pFormula) return 0.0f;
    // One copy of the text keeps pEnd and the end pointer compared below in the same buffer.
    const std::string strText = pFormula->getExpression();
    char* pEnd = nullptr;
    const float fValue = std::strtof(strText.c_str(), &pEnd);
    // "12.5" passes; "12.5s" fails because parsing stops before the "s". Empty text needs its own
    // test, since its start is also its end, and isfinite turns away "inf", "nan" and overflow
    // such as "1e50".
    if (strText.empty() || pEnd != strText.c_str() + strText.size() || !std::isfinite(fValue)) {
        cocos2d::CCLog("%s id = %d: \"%s\" is not a plain number", FormulaConfig, nFormulaId, strText.c_str());
        return 0.0f;
    }
    return fValue;
}

bool evalInt(int nFormulaId, int& nValue)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    if (!pFormula) return false;
    LuaExpActuator* pActuator = LuaExpActuator::create();
    // The cast drops the fraction: 7.9 gives 7 and -7.9 gives -7.
    nValue = static_cast<int>(pActuator->execExpressResult(pFormula->getExpression().c_str(), true));
    return true;
}

bool evalIntWith(int nFormulaId, float fN1, int& nValue)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(nFormulaId);
    if (!pFormula) return false;
    LuaExpActuator* pActuator = LuaExpActuator::create();
    // The parameter has to be in place before the expression runs.
    pActuator->setFloatParamter(1, fN1);
    nValue = static_cast<int>(pActuator->execExpressResult(pFormula->getExpression().c_str(), true));
    return true;
}

}  // namespace FormulaNumber
