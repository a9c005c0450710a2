#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPFINISHNODE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPFINISHNODE_H

#include "cocos2d.h"
#include "cocos-fwd.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class CCWidgetLayer;

// The closing block of the sweep results: a picture that pops in with a light turning behind it.
class SweepFinishNode : public cocos2d::CCNode
{
public:
    SweepFinishNode() = default;

    // False when the layout gives no widgets.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void playNodeAction();

    cocos2d::ui::Widget* getLight() const { return m_pLight; }
    cocos2d::ui::Widget* getContent() const { return m_pContent; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((Widget, m_pBox, "box_finish"),
                 (Widget, m_pLight, "img_finish_light"),
                 (Widget, m_pContent, "img_finish_content"))
};

#endif
