/*
 * Shows one integer attribute of the hero as text and reads it again every second while the node
 * is on stage.
 */
#include "GameModule/GameArena/View/InterActTimeTip.h"

#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/Component/ComponentFactory.h"

USING_NS_CC;

InterActTimeTip* InterActTimeTip::create(int nAttributeKey)
{
    InterActTimeTip* pTip = new InterActTimeTip();
    pTip->init(nAttributeKey);
    pTip->autorelease();
    return pTip;
}

bool InterActTimeTip::init(int nAttributeKey)
{
    if (!CCNode::init()) return false;
    m_nAttributeKey = nAttributeKey;
    m_pLabel = ComponentFactory::createLabelTTF("", CCPointZero, ccWHITE, 20, kCCTextAlignmentCenter);
    addChild(m_pLabel);
    // Called once by hand so that text and size are right before the first timed call; the
    // argument is unused.
    refresh(0);
    return true;
}

void InterActTimeTip::onEnter()
{
    CCNode::onEnter();
    // Started on entering and stopped in onExit, so a tip off the stage does no work.
    schedule(schedule_selector(InterActTimeTip::refresh), 1.0f);
}

void InterActTimeTip::onExit()
{
    unschedule(schedule_selector(InterActTimeTip::refresh));
    CCNode::onExit();
}

void InterActTimeTip::refresh(float)
{
    const int nValue = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(m_nAttributeKey);
    m_pLabel->setString(std::to_string(nValue).c_str());
    // The node takes the size of the new text first, then centres the label in it: a text 40 wide
    // puts the label at x = 20.
    setContentSize(m_pLabel->getContentSize());
    m_pLabel->setPosition(ccp(getContentSize().width / 2, getContentSize().height / 2));
}
