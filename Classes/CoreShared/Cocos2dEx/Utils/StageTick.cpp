/*
 * Keeps a node's tick in one of two states, ticking or due: start picks one by whether the node is
 * running, onExit turns ticking into due, and takeDueOnEnter hands the due mark over once.
 */
#include "CoreShared/Cocos2dEx/Utils/StageTick.h"

#include "CCDirector.h"
#include "CCNode.h"
#include "CCScheduler.h"

using namespace cocos2d;

StageTick::StageTick(CCNode* pNode, SEL_SCHEDULE selector, float fInterval)
    : m_pNode(pNode), m_selector(selector), m_fInterval(fInterval)
{
}

void StageTick::start()
{
    if (!m_pNode->isRunning()) {
        m_bDueOnEnter = true;
        return;
    }
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(m_selector, m_pNode, m_fInterval, false);
    m_bTicking = true;
}

void StageTick::stop()
{
    m_bDueOnEnter = false;
    if (!m_bTicking) return;
    m_bTicking = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(m_selector, m_pNode);
}

void StageTick::onExit()
{
    // Read before stop, which clears both flags.
    const bool bTicking = m_bTicking;
    stop();
    m_bDueOnEnter = bTicking;
}

// Ask and call start after CCNode::onEnter has run: until then isRunning is false, and start would
// only set the mark again.
bool StageTick::takeDueOnEnter()
{
    const bool bDue = m_bDueOnEnter;
    m_bDueOnEnter = false;
    return bDue;
}
