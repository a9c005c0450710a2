#ifndef GAMEMODULE_GAMEEQUIP_VIEW_FORMATCANUPTIPSBOARD_H
#define GAMEMODULE_GAMEEQUIP_VIEW_FORMATCANUPTIPSBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class CCWidgetLayer;
class SiteFormatComponent;

// Before a stage fight: how many more units could still join the formation, with a way back to the
// editor, a way on to the fight, and a box that stops the tip. The editor that owns it fills and opens it.
class FormatCanUpTipsBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    FormatCanUpTipsBoard();
    ~FormatCanUpTipsBoard() override;

    bool init() override;
    void initPanel() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    void checkBoxSelectState(cocos2d::CCObject* pSender, cocos2d::ui::CheckBoxEventType type);
    // Not retained: the editor owns this board.
    void setSiteFormat(SiteFormatComponent* pEditor) { m_pSiteFormat = pEditor; }
    void setFormatCanUpNum(int nCount);

    SiteFormatComponent* getSiteFormat() const { return m_pSiteFormat; }

private:
    cocos2d::ui::Widget* m_pBoxCloseTip = nullptr;
    cocos2d::ui::Widget* m_pBoxTipsContent = nullptr;
    cocos2d::ui::Label* m_pLabelFormatNum = nullptr;
    cocos2d::ui::CheckBox* m_pCbNoTips = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    SiteFormatComponent* m_pSiteFormat = nullptr;
};

#endif
