/*
 * Builds autoreleased fade actions whose update writes the target's opacity from the elapsed
 * fraction, one rising and one falling.
 */
#include "GameModule/GameTask/View/TaskFades.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const double kFullOpacity = 255.0;

template <class Fade>
Fade* makeFade(float fDuration)
{
    Fade* pFade = new Fade();
    pFade->initWithDuration(fDuration);
    pFade->autorelease();
    return pFade;
}
}  // namespace

CCFadeInExt* CCFadeInExt::create(float fDuration)
{
    return makeFade<CCFadeInExt>(fDuration);
}

void CCFadeInExt::update(float fTime)
{
    if (m_pTarget) m_pTarget->setOpacity(static_cast<GLubyte>(static_cast<int>(fTime * kFullOpacity)));
}

CCFadeOutExt* CCFadeOutExt::create(float fDuration)
{
    return makeFade<CCFadeOutExt>(fDuration);
}

void CCFadeOutExt::update(float fTime)
{
    // Halfway, 0.5 * 255 = 127.5 is truncated to 127; at fTime 1 the product is 0, fully
    // transparent.
    if (m_pTarget) m_pTarget->setOpacity(static_cast<GLubyte>(static_cast<int>((1 - fTime) * kFullOpacity)));
}
