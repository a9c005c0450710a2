#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORSHARED_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONEDITORSHARED_H

#include "Common/Units/Utils.h"
#include "UIWidget.h"

// What several sources of the formation editor share.
namespace FormationEditorShared {

// The player's setting of whether the formation's tips board opens by itself.
const char* const kTipsOpenKey = "isOpenTipsBoard";

// Whether a point of the world falls on a widget the layout may lack.
inline bool isIn(cocos2d::ui::Widget* pWidget, const cocos2d::CCPoint& point)
{
    return pWidget && Utils::isHitUIWidgetTarget(pWidget, point);
}

}  // namespace FormationEditorShared

#endif
