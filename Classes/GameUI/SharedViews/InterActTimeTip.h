#ifndef GAMEMODULE_GAMEARENA_VIEW_INTERACTTIMETIP_H
#define GAMEMODULE_GAMEARENA_VIEW_INTERACTTIMETIP_H

#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// The live tip beside a regenerating role value, refreshed every second from onEnter to onExit: the
// clock, the value against its maximum, the time to the next point and the interval (interaction points
// 1806, vigour 2017, stamina 2012); for honour (2011) the honour itself.
class InterActTimeTip : public CCWidgetLayer
{
public:
    ~InterActTimeTip() override;

    // Null (logged) when the layout lacks a widget.
    static InterActTimeTip* create(int nAttributeKey);
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void updateCurrentTime(float fDelta);

    // The tip of a value while its icon is held: made (retained in pTip, anchored at its top middle in the
    // container) on the icon's first touch, shown and faded in when a touch begins, faded out when it ends
    // or is cancelled and hidden fHideDelay seconds later.
    static void followTouch(InterActTimeTip*& pTip, int nAttributeKey, cocos2d::ui::Widget* pContainer,
                            cocos2d::ui::TouchEventType type, float fHideDelay);

    // "hh:mm:ss", each part of at least two digits; hours are not limited.
    static std::string formatInterval(int nSeconds);

    int getAttributeKey() const { return m_nAttributeKey; }
    int getInterval() const { return m_nInterval; }
    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }
    cocos2d::ui::Label* getNextTimeLabel() const { return m_pNextTimeLabel; }
    cocos2d::ui::Label* getIntervalLabel() const { return m_pSmIntervalLabel; }
    cocos2d::ui::Label* getZeroLabel() const { return m_pZeroLabel; }
    cocos2d::ui::Label* getMaxLabel() const { return m_pMaxLabel; }
    cocos2d::ui::Label* getNumLabel() const { return m_pNum; }
    cocos2d::ui::Label* getPrestigeLabel() const { return m_pPrestige; }
    cocos2d::ui::Label* getNameLabel(int nAttributeKey) const;

private:
    // The value's count label: only the one given is visible.
    void showCount(cocos2d::ui::Label* pShown, const std::string& strText);
    // The name and description of one value, the other two pairs hidden.
    void showPair(cocos2d::ui::Label* pName, cocos2d::ui::Label* pDescription);

    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    cocos2d::ui::Label* m_pCurTimeLabel = nullptr;
    cocos2d::ui::Label* m_pNextTimeLabel = nullptr;
    cocos2d::ui::Label* m_pSmCurTimeLabel = nullptr;
    cocos2d::ui::Label* m_pSmIntervalLabel = nullptr;
    int m_nMax = 0;
    int m_nInterval = 0;
    cocos2d::ui::Label* m_pZeroLabel = nullptr;
    cocos2d::ui::Label* m_pMaxLabel = nullptr;
    cocos2d::ui::Label* m_pNum = nullptr;
    cocos2d::ui::Label* m_pDescriptionInterAct = nullptr;
    cocos2d::ui::Label* m_pDescriptionVigour = nullptr;
    cocos2d::ui::Label* m_pDescriptionValue = nullptr;
    cocos2d::ui::Label* m_pNameInterAct = nullptr;
    cocos2d::ui::Label* m_pNameVigour = nullptr;
    cocos2d::ui::Label* m_pNameValue = nullptr;
    cocos2d::ui::Label* m_pPrestige = nullptr;
    int m_nAttributeKey = 0;
};

#endif
