#ifndef GAMEUI_COMMONUI_BUTTONLIVE_H
#define GAMEUI_COMMONUI_BUTTONLIVE_H

#include "UIWidget.h"

// A control that can act is bright and takes touches; one at its limit (a count at its most, a pager with
// no page its way) or waiting for what the build has not is greyed and takes none. Null does nothing.
inline void setButtonLive(cocos2d::ui::Widget* pButton, bool bLive)
{
    if (!pButton) return;
    pButton->setBright(bLive);
    pButton->setTouchEnabled(bLive);
}

#endif
