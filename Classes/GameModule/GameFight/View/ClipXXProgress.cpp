/*
 * Builds a round gauge from two armatures and a circular clip. The liquid hangs in a fill node
 * inside the clip, and setPercent slides that node up or down, so the part inside the circle is
 * what shows. The glow lies outside the clip and is switched by the same call.
 */
#include "GameModule/GameFight/View/ClipXXProgress.h"

#include <cmath>
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kGaugeSize = 20;
const float kCircleRadius = 8;
const int kCirclePoints = 120;

// Plays the armature's first movement; an armature whose file is not loaded has none.
CCArmature* playingArmature(const char* pszName)
{
    CCArmature* pArmature = CCArmature::create(pszName);
    if (pArmature->getAnimation()->getMovementCount() > 0)
        pArmature->getAnimation()->playByIndex(0);
    else
        CCLog("ClipXXProgress: the armature %s has no movement to play", pszName);
    return pArmature;
}

}  // namespace

ClipXXProgress* ClipXXProgress::create()
{
    ClipXXProgress* pGauge = new ClipXXProgress();
    return createDeletedOnFailure(pGauge, pGauge->initGauge());
}

bool ClipXXProgress::initGauge()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSizeMake(kGaugeSize, kGaugeSize));

    m_pAngerArmature = playingArmature("anger");
    m_pAngerArmature->setVisible(false);
    m_pAngerArmature->setPosition(ccp(kGaugeSize / 2, kGaugeSize / 2));
    addChild(m_pAngerArmature);

    CCArmature* pStorage = playingArmature("storage");
    m_pFillNode = CCNode::create();
    // One full gauge height down, the place setPercent(0) also gives, so a new gauge starts empty.
    m_pFillNode->setPosition(ccp(0, -kGaugeSize));
    m_pFillNode->addChild(pStorage);

    CCPoint circle[kCirclePoints];
    // 120 points at 3 degrees each close the circle of 360 degrees.
    for (int i = 0; i < kCirclePoints; ++i) {
        const float fAngle = CC_DEGREES_TO_RADIANS(3.0f * i);
        circle[i] = ccp(kCircleRadius * std::cos(fAngle), kCircleRadius * std::sin(fAngle));
    }
    CCDrawNode* pStencil = CCDrawNode::create();
    pStencil->drawPolygon(circle, kCirclePoints, ccc4f(1, 1, 1, 1), 0, ccc4f(1, 1, 1, 1));
    m_pClipNode = CCClippingNode::create(pStencil);
    m_pClipNode->setInverted(false);
    m_pClipNode->setContentSize(pStorage->getContentSize());
    m_pClipNode->setPosition(ccp(kGaugeSize / 2, kGaugeSize / 2));
    m_pClipNode->addChild(m_pFillNode);
    addChild(m_pClipNode);
    return true;
}

void ClipXXProgress::setPercent(float fPercent, bool)
{
    // A move still under way is dropped, or two moves would pull the node at once. The target
    // height is linear: 0 gives -20, 0.5 gives -10 and 1 gives 0.
    m_pFillNode->stopAllActions();
    m_pFillNode->runAction(CCMoveTo::create(0.3f, ccp(0, fPercent * kGaugeSize - kGaugeSize)));
    m_pAngerArmature->setVisible(fPercent >= 1);
}
