#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATCANUPTIPSBOARD_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATCANUPTIPSBOARD_H

#include "GameUI/SharedViews/StoppableTipBoard.h"
#include "cocos-ext.h"

class SiteFormatComponent;

// Before a stage fight: how many more units could still join the formation, with a way back to the
// editor, a way on to the fight, and a box that stops the tip. The editor that owns it fills and opens it.
class FormatCanUpTipsBoard : public StoppableTipBoard
{
public:
    FormatCanUpTipsBoard();

    void onUIButton(cocos2d::ui::Button* pButton) override;
    // Not retained: the editor owns this board.
    void setSiteFormat(SiteFormatComponent* pEditor) { m_pSiteFormat = pEditor; }
    void setFormatCanUpNum(int nCount);

    SiteFormatComponent* getSiteFormat() const { return m_pSiteFormat; }

private:
    void setTipsStopped(bool bStopped) override;
    bool bindOwnWidgets(cocos2d::ui::Widget* pRoot) override;

    cocos2d::ui::Label* m_pLabelFormatNum = nullptr;
    SiteFormatComponent* m_pSiteFormat = nullptr;
};

#endif
