/*
 * Builds test nodes that write the touches they handle into a shared log as name and event, for
 * example "button began". ccTouchBegan decides whether the node takes the touch; the other
 * handlers just record.
 */
#include "TouchRecorder.h"

USING_NS_CC;

RecordingNode* RecordingNode::create(const std::string& name, TouchLog* pLog, const CCRect& rect)
{
    RecordingNode* pNode = new RecordingNode();
    pNode->init();
    pNode->m_strName = name;
    pNode->m_pLog = pLog;
    pNode->setPosition(rect.origin);
    pNode->setContentSize(rect.size);
    pNode->setTouchEnabled(true);
    // The caller must add the node to a parent or retain it before the pool is drained.
    pNode->autorelease();
    return pNode;
}

void RecordingNode::log(const char* pszWhat, CCTouch* pTouch)
{
    m_lastLocation = pTouch->getLocation();
    m_pLog->push_back(m_strName + " " + pszWhat);
}

bool RecordingNode::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    CCPoint local = convertTouchToNodeSpace(pTouch);
    // A refused touch leaves no log entry; points on the edges count as inside.
    if (!CCRect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local)) return false;
    log("began", pTouch);
    return true;
}

void RecordingNode::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    log("moved", pTouch);
}

void RecordingNode::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    log("ended", pTouch);
}

void RecordingNode::ccTouchCancelled(CCTouch* pTouch, CCEvent*)
{
    log("cancelled", pTouch);
}
