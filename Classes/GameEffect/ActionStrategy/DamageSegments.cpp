/*
 * Splits a hit's damage into the negated figures its labels show: 10 over 3 segments gives -3, -3
 * and -4.
 */
#include "GameEffect/ActionStrategy/DamageSegments.h"

#include <algorithm>
#include <climits>

int damageSegmentFigure(int nDamage, int nSegments, int nIndex)
{
    if (nSegments < 1) return 0;
    const long long llDamage = nDamage;
    const long long llShare = -llDamage / nSegments;
    const long long llFigure = nIndex == nSegments - 1 ? llShare - llDamage % nSegments : llShare;
    // One segment of INT_MIN damage comes to 2147483648, which is cut to INT_MAX.
    return static_cast<int>(std::clamp<long long>(llFigure, INT_MIN, INT_MAX));
}
