#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H

#include "GameUI/CommonUI/FramePanel.h"

// The lottery window. Its draws and free periods come with the lottery screens; until then it opens as an
// empty module window.
class LuckyDraw : public FramePanel
{
};

#endif
