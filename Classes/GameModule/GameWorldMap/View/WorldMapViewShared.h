#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWSHARED_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWSHARED_H

#include "Common/Units/Utils.h"
#include "UIWidget.h"

// What several of the views of this folder share.
namespace WorldMapViewShared {

// Whether a point of the world falls on a widget the layout may lack.
inline bool isIn(cocos2d::ui::Widget* pWidget, const cocos2d::CCPoint& point)
{
    return pWidget && Utils::isHitUIWidgetTarget(pWidget, point);
}

}  // namespace WorldMapViewShared

#endif
