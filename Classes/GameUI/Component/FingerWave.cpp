/*
 * Plays a one-shot hint with two pictures, a finger and a circle, each on its own chain of
 * actions. When a picture is absent the node stays empty, and playing or stopping it does nothing.
 */
#include "GameUI/Component/FingerWave.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kFingerFile = "android/ui/Monster/FingerClick/finger.png";
const char* const kCircleFile = "android/ui/Monster/FingerClick/circle.png";
const float kStep = 0.5f;
const float kWag = 15;
const int kPulses = 3;
}  // namespace

bool FingerWave::init()
{
    if (!CCNode::init()) return false;
    m_pFinger = CCSprite::create(kFingerFile);
    m_pCircle = CCSprite::create(kCircleFile);
    // A hint without its pictures is no reason to stop the screen that shows it.
    if (!m_pFinger || !m_pCircle) {
        CCLog("FingerWave: picture %s or %s is missing", kFingerFile, kCircleFile);
        // Both are cleared together, so the other methods need to test only the finger.
        m_pFinger = m_pCircle = NULL;
        return true;
    }
    addChild(m_pFinger);
    addChild(m_pCircle);
    return true;
}

void FingerWave::fingerWave()
{
    if (!m_pFinger) return;
    // Stopped before the pose is reset, or an unfinished slide would go on moving the finger.
    stopFingerWave();
    m_pFinger->setPosition(ccp(80, -120));
    m_pFinger->setAnchorPoint(ccp(1, 0.5f));
    m_pFinger->setRotation(60);
    const CCPoint slide(-25, 20);
    // Six steps of 0.5 s; the four turns cancel out, and the last slide undoes the first.
    m_pFinger->runAction(CCSequence::create(
        CCSpawn::create(CCFadeIn::create(kStep), CCMoveBy::create(kStep, slide), NULL),
        CCRotateBy::create(kStep, kWag), CCRotateBy::create(kStep, -kWag), CCRotateBy::create(kStep, kWag),
        CCRotateBy::create(kStep, -kWag),
        CCSpawn::create(CCFadeOut::create(kStep), CCMoveBy::create(kStep, ccpNeg(slide)), NULL), NULL));

    m_pCircle->setScale(1);
    m_pCircle->setOpacity(255);
    // A pulse lasts as long as its fade, 1 s, so three fill the finger's 3 s.
    m_pCircle->runAction(CCRepeat::create(
        CCSequence::create(CCSpawn::create(CCScaleTo::create(kStep, 1.2f), CCFadeOut::create(2 * kStep), NULL),
                           CCScaleTo::create(0, 1.0f), NULL),
        kPulses));
}

void FingerWave::stopFingerWave()
{
    if (!m_pFinger) return;
    m_pFinger->stopAllActions();
    m_pCircle->stopAllActions();
}
