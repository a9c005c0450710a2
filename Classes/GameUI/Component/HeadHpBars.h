#ifndef GAMEUI_COMPONENT_HEADHPBARS_H
#define GAMEUI_COMPONENT_HEADHPBARS_H

#include "cocos2d.h"

class ValueProgress;

// The battle's HP bar as a head shows it. The battle, which owns the bar and its animation, makes and
// fills it.
namespace HeadHpBars {
// Null when the bar cannot be made.
ValueProgress* create();
cocos2d::CCNode* node(ValueProgress* pBar);
void show(ValueProgress* pBar, float fHp, float fMaxHp, float fPercent);
}  // namespace HeadHpBars

#endif
