#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKNODEVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKNODEVIEW_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

// The loop page of the daily task board. Its rounds, phase boxes and rows come with the loop screens;
// for now it shows its empty box while the loop tasks are closed to the player (system 48) and its
// round box otherwise.
class LoopTaskNodeView : public CCWidgetLayer
{
public:
    static LoopTaskNodeView* create();
    virtual bool init();
    void updateLoopViewDetail();
    void setLoopTouchEnable(bool bOn) { setTouchEnable(bOn); }

private:
    cocos2d::ui::Widget* m_pBoxLoop = nullptr;
    cocos2d::ui::Widget* m_pBoxEmpty = nullptr;
};

#endif
