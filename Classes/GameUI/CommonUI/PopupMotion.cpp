/*
 * Runs a pop-up's opening and closing moves as cocos2d actions while interaction is locked. The
 * caller's bPlaying flag ties the parts together: begin sets it and takes the lock, end clears it
 * and gives the lock back. Neither play method releases the lock itself, so the callback passed to
 * it has to call PopupMotion::end.
 */
#include "GameUI/CommonUI/PopupMotion.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

CountLock* interactLock()
{
    return Singleton<UIController>::instance()->getDisableInteractLock();
}

float screenHeight()
{
    return WinEnv::screenWinRect().size().height;
}

}  // namespace

bool PopupMotion::begin(bool& bPlaying)
{
    if (bPlaying) return false;
    bPlaying = true;
    interactLock()->lock();
    return true;
}

void PopupMotion::end(bool& bPlaying)
{
    if (!bPlaying) return;
    bPlaying = false;
    interactLock()->unlock();
}

void PopupMotion::cut(CCNode* pLayer, bool& bPlaying)
{
    if (!bPlaying) return;
    // Stopping the actions also drops the callback that would have ended the run, so end is called
    // below; otherwise the lock would stay held.
    pLayer->stopAllActions();
    pLayer->setPosition(CCPointZero);
    end(bPlaying);
}

void PopupMotion::playOpen(CCNode* pLayer, CCPoint origin, bool& bPlaying, CCObject* pTarget, SEL_CallFunc end) const
{
    // The origin is a copy: it is often the layer's own position, which the drop moves.
    if (!begin(bPlaying)) return;
    const float fHeight = screenHeight();
    // The layer's children fade with it.
    pLayer->setCascadeOpacityEnabled(true);
    // With a height of 1000, fDropFrom 0.5 and fDip 0.02, the layer starts 500 above the origin,
    // falls to 20 below it and settles back.
    pLayer->setPosition(origin + ccp(0, fDropFrom * fHeight));
    pLayer->setOpacity(0);
    CCSequence* pMove = CCSequence::create(CCMoveTo::create(fDropTime, origin + ccp(0, -fDip * fHeight)),
                                           CCMoveTo::create(fSettleTime, origin),
                                           CCCallFunc::create(pTarget, end), NULL);
    pLayer->runAction(CCSpawn::create(pMove, CCFadeIn::create(fFadeInTime), NULL));
}

void PopupMotion::playClose(CCNode* pLayer, bool& bPlaying, CCObject* pTarget, SEL_CallFunc end) const
{
    if (!begin(bPlaying)) return;
    pLayer->setCascadeOpacityEnabled(true);
    const CCPoint target = pLayer->getPosition() + ccp(0, fRise * screenHeight());
    CCSequence* pMove =
        CCSequence::create(CCMoveTo::create(fRiseTime, target), CCCallFunc::create(pTarget, end), NULL);
    // The callback comes right after the rise, even if the fade lasts longer.
    pLayer->runAction(CCSpawn::create(pMove, CCFadeOut::create(fFadeOutTime), NULL));
}
