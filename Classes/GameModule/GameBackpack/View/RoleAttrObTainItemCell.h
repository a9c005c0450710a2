#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTROBTAINITEMCELL_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTROBTAINITEMCELL_H

#include "GameUI/SharedViews/ObtainWays.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// One row of the hero sheet's obtain-way table: the way's name and, when it can be taken now, a "go"
// button leading into the module concerned. A stage row names the stage and goes to its map once the
// stage is cleared.
class RoleAttrObTainItemCell : public TouchControlCell
{
public:
    RoleAttrObTainItemCell();
    ~RoleAttrObTainItemCell() override;
    static RoleAttrObTainItemCell* create(TouchBox* pTouchBox);

    void initContentChildren() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);
    // Writes the title and decides the button for the kind and the stage id set before.
    void setGetWayType(int nType);
    // Kind 0 shows neither box.
    void displayGoBtn(bool bShow);
    void onClickBtn();

    int getGetWayType() const { return m_nGetWayType; }
    int getPositionId() const { return m_nPositionId; }
    void setPositionId(int nPositionId) { m_nPositionId = nPositionId; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pLabTitle; }
    CCWidgetLayer* getContentLayer() const { return m_pWidgetLayer; }

private:
    cocos2d::ui::Label* m_pLabTitle = nullptr;
    cocos2d::ui::Label* m_pLabBtnName = nullptr;
    int m_nGetWayType = kGetWayPosition;
    int m_nPositionId = 0;
    CCWidgetBoxSwitch* m_pButtonSwitch = nullptr;
};

#endif
