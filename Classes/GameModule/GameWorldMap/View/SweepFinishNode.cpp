/*
 * Shows the closing picture of a sweep shortly after the node enters the scene. onEnter hides both
 * widgets and schedules playNodeAction, which reveals them and starts their animations; onExit
 * stops what is still running.
 */
#include "GameModule/GameWorldMap/View/SweepFinishNode.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kShowDelay = 0.4f;
const float kQuarterTurn = 0.6f;
const float kPop = 0.1f;
}  // namespace

bool SweepFinishNode::init()
{
    if (!CCNode::init()) return false;
    m_pLayer = CCWidgetLayer::create(("Map/SweepLight" + ejExtension).c_str());
    m_pLayer->setAnchorPoint(ccp(0, 0));
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    if (!bindWidgetTable(pRoot))
        return false;
    // The parent column stacks its entries by content size, so the node takes the size of its box.
    setContentSize(m_pBox->getSize());
    return true;
}

void SweepFinishNode::onEnter()
{
    CCNode::onEnter();
    if (!m_pLight || !m_pContent) return;
    m_pLight->setVisible(false);
    m_pContent->setVisible(false);
    runAction(CCSequence::create(CCDelayTime::create(kShowDelay),
                                 CCCallFunc::create(this, callfunc_selector(SweepFinishNode::playNodeAction)), nullptr));
}

void SweepFinishNode::playNodeAction()
{
    if (!m_pLight || !m_pContent) return;
    m_pLight->setVisible(true);
    m_pContent->setVisible(true);
    // Each step turns 90 degrees counterclockwise in 0.6 s, a full turn in 2.4 s, and repeats
    // until onExit stops it.
    m_pLight->runAction(CCRepeatForever::create(CCRotateBy::create(kQuarterTurn, -90)));
    m_pContent->runAction(CCSequence::create(CCScaleTo::create(kPop, 1.5f), CCScaleTo::create(kPop, 1.0f), nullptr));
}

void SweepFinishNode::onExit()
{
    if (m_pLight) m_pLight->stopAllActions();
    if (m_pContent) m_pContent->stopAllActions();
    stopAllActions();
    CCNode::onExit();
}
