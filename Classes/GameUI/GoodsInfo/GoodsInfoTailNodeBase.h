#ifndef GAMEUI_GOODSINFO_GOODSINFOTAILNODEBASE_H
#define GAMEUI_GOODSINFO_GOODSINFOTAILNODEBASE_H

#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

class CCWidgetBoxSwitch;

// The button row at the foot of a goods card: one box with a single button (and an optional second one
// beside it), one with a pair. The card picks the box, the titles, the two actions and what is enabled;
// a tap closes the pop-up's page before the action runs.
class GoodsInfoTailNodeBase : public CCWidgetLayer
{
public:
    static const char* const kLayoutFile;
    static const char* const kBoxOne;
    static const char* const kBoxTwo;

    GoodsInfoTailNodeBase();
    ~GoodsInfoTailNodeBase() override;

    bool init() override;
    void onEnter() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // Shows the box and arranges its buttons: one button centred, or (second centred) the pair's
    // second one alone, or the box's two buttons side by side.
    void setSwitchState(const std::string& boxStr, bool bOneCentred, bool bSecondCentred);
    // The title of "btn_one" and "btn_two_1" and the action they run.
    void setCallFunc1(const std::string& strTitle, cocos2d::CCCallFunc* pCallFunc);
    // The title of "btn_two_2" and "btn_one_1" and the action they run.
    void setCallFunc2(const std::string& strTitle, cocos2d::CCCallFunc* pCallFunc);
    void setBtnsEnabled(bool bFirst, bool bSecond);
    // Greys the button or restores it; an enabled button takes taps only while it is visible.
    void setTargetBtnState(cocos2d::ui::Button*& pButton, bool bEnabled);
    void setBtnsVisibled(bool bVisible);

    cocos2d::ui::Button* getOneBtn() const { return m_pOneBtn; }
    cocos2d::ui::Button* getFirstBtn() const { return m_pFirstBtn; }
    cocos2d::ui::Button* getSecondBtn() const { return m_pSecondBtn; }
    cocos2d::ui::Button* getUpgradeBtn() const { return m_pUpgradeBtn; }

protected:
    void delayTimeCallback();

    CCWidgetBoxSwitch* m_pBoxSwitch;
    cocos2d::CCCallFunc* m_pCallFunc1;
    cocos2d::CCCallFunc* m_pCallFunc2;
    cocos2d::ui::Button* m_pOneBtn;
    cocos2d::ui::Button* m_pFirstBtn;
    cocos2d::ui::Button* m_pSecondBtn;
    cocos2d::ui::Button* m_pUpgradeBtn;
};

#endif
