/*
 * Holds one layer node, retained for the face's whole life, so that it can leave its root and join
 * again; leaving without cleanup keeps its actions and timers.
 */
#include "CoreUI/UIFace.h"

USING_NS_CC;

UIFace::UIFace()
{
    m_pFaceLayer = CCNode::create();
    m_pFaceLayer->retain();
    m_pFaceLayer->setPosition(CCPointZero);
}

UIFace::~UIFace()
{
    m_pFaceLayer->release();
}

void UIFace::joinToFaceRoot(CCNode* pRoot)
{
    if (pRoot) pRoot->addChild(m_pFaceLayer);
}

void UIFace::exitFaceRoot()
{
    m_pFaceLayer->removeFromParentAndCleanup(false);
}

void UIFace::setEnable(bool bEnable)
{
    m_pFaceLayer->setTouchCaptureEnabled(bEnable);
}

void UIFace::unload() {}
