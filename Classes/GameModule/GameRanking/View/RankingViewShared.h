#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGVIEWSHARED_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGVIEWSHARED_H

#include "UIWidget.h"

// What several of the views of this folder share.
namespace RankingViewShared {

// Shows or hides a widget the layout may lack.
inline void show(cocos2d::ui::Widget* pWidget, bool bShow)
{
    if (pWidget) pWidget->setVisible(bShow);
}

}  // namespace RankingViewShared

#endif
