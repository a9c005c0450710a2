/*
 * Sets the target's opacity to the elapsed share of the duration times 220, so halfway through it
 * is 110.
 */
#include "GameUI/Component/CCFadeInEx.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kTopOpacity = 220;
}

CCFadeInEx* CCFadeInEx::create(float fDuration)
{
    CCFadeInEx* pAction = new CCFadeInEx();
    pAction->initWithDuration(fDuration);
    pAction->autorelease();
    return pAction;
}

void CCFadeInEx::update(float fTime)
{
    if (m_pTarget) m_pTarget->setOpacity(static_cast<GLubyte>(fTime * kTopOpacity));
}
