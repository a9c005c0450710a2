#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_MSTSITEOPENTIP_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_MSTSITEOPENTIP_H

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The note on a locked monster seat: the role level at which it opens. Closes on its confirm button or
// on a touch outside it.
class MstSiteOpenTip : public FloatTouchBoard
{
public:
    // Null (logged) when the layout lacks a widget.
    static MstSiteOpenTip* create(int nOpenLevel);
    virtual bool init(int nOpenLevel);

    void initButtonEvents(CCWidgetLayer* pLayer);
    void clickConfirmBtn(cocos2d::ui::Button* pButton);

private:
    cocos2d::ui::Label* m_pOpenLevLabel = nullptr;
};

#endif
