/*
 * Wraps ValueProgress behind free functions, so callers create a bar, add it as a node and fill it
 * without including that class's header.
 */
#include "GameUI/Component/HeadHpBars.h"

#include "GameModule/GameFight/View/ValueProgress.h"

namespace HeadHpBars {

ValueProgress* create()
{
    return ValueProgress::create("progress_right.png", "progress_right.png", "progress_right.png", 1.0f, true);
}

cocos2d::CCNode* node(ValueProgress* pBar)
{
    return pBar;
}

void show(ValueProgress* pBar, float fHp, float fMaxHp, float fPercent)
{
    pBar->setHp(fHp);
    pBar->setMaxHp(fMaxHp);
    pBar->setPercent(fPercent, false);
}

}  // namespace HeadHpBars
