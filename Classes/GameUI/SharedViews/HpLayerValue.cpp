/*
 * Turns hit points into whole bar layers, with the layer's size taken from a formula text and a
 * fallback when that text is unusable.
 */
#include "GameUI/SharedViews/HpLayerValue.h"

#include <cmath>
#include <limits>

#include "SharedModule/FormulaNumber.h"
#include "cocos2d.h"

namespace {
const int kLayerValueFormula = 10031;
}

int hpLayerCount(double dHp, double dPerLayer)
{
    const double dLayers = dHp / dPerLayer;
    // Written as a negation so that NaN also gives 0. Otherwise the fraction is dropped: 2500 /
    // 1000 = 2.5 gives 2.
    if (!(dLayers > 0)) return 0;
    return dLayers >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(dLayers);
}

float readHpLayerValue(const char* pszReader)
{
    const float fValue = FormulaNumber::plainFloat(kLayerValueFormula);
    if (fValue > 0 && std::isfinite(fValue)) return fValue;
    cocos2d::CCLog("%s: formula %d gives no positive layer value; each bar is one layer", pszReader,
                   kLayerValueFormula);
    return std::numeric_limits<float>::infinity();
}
