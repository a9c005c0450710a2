#ifndef GAMEMODULE_GAMEFIGHT_VIEW_RESULTBUTTONBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_RESULTBUTTONBAR_H

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// Told which button of the result board's bar was tapped.
class IResultButtonEvents
{
public:
    virtual void reStartCallback() = 0;
    virtual void comfirmCallback() = 0;

protected:
    ~IResultButtonEvents() = default;
};

// The leave and again buttons under a live battle's result: a stage shows the group with both
// ("Panel_2"), every other kind of battle only a leave button ("Panel_27").
class ResultButtonBar : public CCAutoUILayer
{
public:
    // Null when the layout does not load.
    CREATE_FUNC(ResultButtonBar);
    ~ResultButtonBar() override;

    bool init() override;
    void buttonLogical(cocos2d::ui::Button* pButton);

    // Not retained: the board holding the bar sets itself.
    void setListener(IResultButtonEvents* pListener) { m_pListener = pListener; }
    cocos2d::ui::Button* getReturnButton() const { return m_pReturnButton; }

private:
    void onButtonInits(CCWidgetLayer* pLayer);

    IResultButtonEvents* m_pListener = nullptr;
    cocos2d::ui::Button* m_pReturnButton = nullptr;
    cocos2d::ui::Button* m_pAgainButton = nullptr;
    cocos2d::ui::Button* m_pComfirm_Button = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
};

#endif
