#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_SININCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_SININCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetLayer;
class SignInConfigVo;

// What a sign-in day shows, from the month's count, today's state and the player's VIP level.
struct SignInDayLook
{
    bool bMask = false;
    bool bBlink = false;
};

// One day of the sign-in calendar: its reward's icon and count, the VIP-double mark, the mask of a signed
// day and the blinking frame of the day that can be signed now.
class SinInCell : public Cell
{
public:
    static const cocos2d::CCSize kCellSize;

    // Null (logged) when the layout lacks a widget.
    static SinInCell* create() { return createReleasedOnFailure(new SinInCell(), &SinInCell::initContentChildren); }
    bool initContentChildren();

    // Draws the day from attributes 1020, 1021 and 2016. Not retained: the table keeps its rows.
    void setSinInData(SignInConfigVo* pRow);
    SignInConfigVo* getSinInData() const { return m_pRow; }

    // The look of a day of that row at a count, state and VIP level.
    static SignInDayLook lookOf(const SignInConfigVo* pRow, int nCount, int nState, int nVip);

    cocos2d::ui::ImageView* getSelectImage() const { return m_Image_Select; }
    cocos2d::ui::Label* getNumLabel() const { return m_Label_Num; }

private:
    void showRewardIcon(int nKind, int nId);

    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::ImageView* m_Image_Reward = nullptr;
    cocos2d::ui::ImageView* m_Image_Vip = nullptr;
    cocos2d::ui::ImageView* m_Image_Mask = nullptr;
    cocos2d::ui::ImageView* m_Image_Select = nullptr;
    cocos2d::ui::Label* m_Label_Num = nullptr;
    cocos2d::ui::Label* m_Label_Vip = nullptr;
    SignInConfigVo* m_pRow = nullptr;
};

#endif
