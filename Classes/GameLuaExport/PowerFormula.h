#ifndef GAMELUAEXPORT_POWERFORMULA_H
#define GAMELUAEXPORT_POWERFORMULA_H

// The power of a unit (a monster's power, a hero's fight capacity) from its ten battle attributes,
// by designer formula 10014. The attributes go in the formula's order: maximum hit points, physical
// attack, physical defence, hit, dodge, critical, critical resistance, focus, block, speed.
struct PowerAttributes
{
    int m_aValues[10];
};

// False, with nPower untouched, when the formula is missing; otherwise the result truncated toward zero
// and kept inside int.
bool evalPowerFormula(const PowerAttributes& attributes, int& nPower);

#endif
