#ifndef GAMEMODULE_FORMULANUMBER_H
#define GAMEMODULE_FORMULANUMBER_H

// Whole numbers from the designers' formulas. Both give false, with a log line naming the formula, when
// the row is missing, so a caller never acts on a made-up value.
namespace FormulaNumber {
// The expression text read as a plain whole number (tunables such as thresholds and amounts).
bool readInt(int nFormulaId, int& nValue);
// The same where a missing or broken formula counts as 0 (the lookup has logged it).
int plainInt(int nFormulaId);
// The expression text read as a plain decimal number with a fraction; 0, logged, when it is not one.
float plainFloat(int nFormulaId);
// The expression evaluated with no parameters, truncated toward zero.
bool evalInt(int nFormulaId, int& nValue);
// The expression evaluated with n1 set to the value, truncated toward zero.
bool evalIntWith(int nFormulaId, float fN1, int& nValue);
}  // namespace FormulaNumber

#endif
