#ifndef GAMEUI_COMMONUI_SCROLLNOTICEBAR_H
#define GAMEUI_COMMONUI_SCROLLNOTICEBAR_H

#include "cocos2d.h"

// The scrolling notice marquee above the boards. Idle until notices are pushed to it.
class ScrollNoticeBar : public cocos2d::CCNode
{
public:
    bool init() override;
};

#endif
