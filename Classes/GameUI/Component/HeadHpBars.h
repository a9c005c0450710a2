#ifndef GAMEUI_COMPONENT_HEADHPBARS_H
#define GAMEUI_COMPONENT_HEADHPBARS_H

#include "cocos2d.h"

class ValueProgress;

// The battle's HP bar as a head shows it. The battle, which owns the bar and its animation, makes and
// fills it; the head only holds it.
class IHeadHpBars
{
public:
    virtual ~IHeadHpBars() = default;

    // Null when the bar cannot be made.
    virtual ValueProgress* create() = 0;
    virtual cocos2d::CCNode* node(ValueProgress* pBar) = 0;
    virtual void show(ValueProgress* pBar, float fHp, float fMaxHp, float fPercent) = 0;
};

// Defined by the composition root, which knows the battle behind it.
IHeadHpBars& headHpBars();

#endif
