#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDLISTCELL_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDLISTCELL_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"

class CCWidgetBoxSwitch;
class FriendElementVo;
class TouchBox;

// The layer of a friend row: the table places the row, so the layout keeps its own positions.
class FriendListWidgetLayer : public CCWidgetLayer
{
public:
    static FriendListWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector);
    void layoutUI() override {}
};

// A row of the friend table: the friend's head, level, VIP level and name, fight capacity, friend count
// against that player's limit, online state, a rank crown for the three strongest, and the button of
// the action board. The player's own row shows its place instead of buttons. The row keeps its record
// alive while it shows it, and its widgets take touches through the table's touch box.
class FriendListCell : public cocos2d::extension::CCTableViewCell
{
public:
    FriendListCell() = default;
    ~FriendListCell() override;
    // Null when the layout lacks one of the row's widgets.
    static FriendListCell* create(TouchBox* pTouchBox);

    bool init() override;
    virtual FriendElementVo* getFriendEleVo() const { return m_pFriendEleVo; }
    // Null shows nothing of an earlier record.
    virtual void setFriendEleVo(FriendElementVo* pFriend);
    // The crown of ranks 1 to 3 of the friend list; any other rank or list shows none.
    void setCrownHat(int nRank);

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);
    void headBtnClick();
    void secondBtnClick();

    bool isOwnRow() const { return m_bOwnRow; }
    CCWidgetLayer* getWidgetLayer() const { return m_pWidgetLayer; }

private:
    bool bindWidgets();
    void autoAdjustBtnState();

    FriendElementVo* m_pFriendEleVo = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    FriendListWidgetLayer* m_pWidgetLayer = nullptr;
    cocos2d::ui::ImageView* m_pImgRank = nullptr;
    cocos2d::ui::Widget* m_pImgVip = nullptr;
    cocos2d::ui::Label* m_pFriendCount = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelVip = nullptr;
    cocos2d::ui::Label* m_pLabelLevel = nullptr;
    cocos2d::ui::Label* m_pLabelName = nullptr;
    cocos2d::ui::Label* m_pLabelOnlineState = nullptr;
    cocos2d::ui::Label* m_pLabelPower = nullptr;
    cocos2d::ui::Button* m_pFirstBtn = nullptr;
    cocos2d::ui::Button* m_pSecondBtn = nullptr;
    cocos2d::ui::Button* m_pHeadBtn = nullptr;
    CCWidgetBoxSwitch* m_pBtnsSwitch = nullptr;
    CCWidgetBoxSwitch* m_pGiftSwitch = nullptr;
    cocos2d::ui::Label* m_pLabelTimeLeft = nullptr;
    CCWidgetBoxSwitch* m_pNameSwitch = nullptr;
    cocos2d::ui::Label* m_pLabelSimpleName = nullptr;
    bool m_bOwnRow = false;
};

#endif
