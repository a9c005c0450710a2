/*
 * Builds a talent row's layer through the shared createLayer template and turns its touch off
 * after the base layout has run.
 */
#include "GameModule/GamePotential/View/PotentialWidgetLayer.h"

PotentialWidgetLayer* PotentialWidgetLayer::create(const char* pszFile, cocos2d::CCObject* pTarget,
                                                   SEL_InitButtonEvent selector)
{
    return createLayer<PotentialWidgetLayer>(pszFile, pTarget, selector);
}

void PotentialWidgetLayer::layoutUI()
{
    CCWidgetLayer::layoutUI();
    setTouchEnabled(false);
}
