/*
 * Sets the node up through the base init alone.
 */
#include "GameUI/CommonUI/ScrollNoticeBar.h"

bool ScrollNoticeBar::init()
{
    return cocos2d::CCNode::init();
}
