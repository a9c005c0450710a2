/*
 * Computes a unit's power by feeding its ten attributes to a designer formula as n1 to n10 and
 * cutting the float result to an int.
 */
#include "GameLuaExport/PowerFormula.h"

#include <climits>
#include <cmath>

#include "GameLuaExport/FormulaModel.h"
#include "GameLuaExport/LuaExpActuator.h"

namespace {
const int kPowerFormulaId = 10014;

// Truncation toward zero, kept inside int for results no int can hold.
int truncateToInt(float fValue)
{
    if (std::isnan(fValue)) return 0;
    // INT_MAX as a float rounds up to 2147483648, so >= also stops the first value whose cast
    // would overflow.
    if (fValue >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (fValue <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(fValue);
}
}  // namespace

bool evalPowerFormula(const PowerAttributes& attributes, int& nPower)
{
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(kPowerFormulaId);
    if (!pFormula) return false;
    LuaExpActuator* pActuator = LuaExpActuator::create();
    for (int i = 0; i < 10; ++i) pActuator->setFloatParamter(i + 1, static_cast<float>(attributes.m_aValues[i]));
    nPower = truncateToInt(pActuator->execExpressResult(pFormula->getExpression().c_str(), true));
    return true;
}
