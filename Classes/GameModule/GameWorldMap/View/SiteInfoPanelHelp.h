#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SITEINFOPANELHELP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SITEINFOPANELHELP_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class NodeTouchCheck;

// The rules of the stages: the title and the scrolling rich text of a "RuleRemarkConfig" row. A touch
// that begins and ends outside the frame closes it.
class SiteInfoPanelHelp : public TipPanel, public IRectTouchCheckEvent, public CCScrollViewDelegateEx
{
public:
    static constexpr int kStageRules = 101;

    SiteInfoPanelHelp() = default;
    ~SiteInfoPanelHelp() override;

    // Rule type 101, built, autoreleased.
    static SiteInfoPanelHelp* create() { return createKept(new SiteInfoPanelHelp()); }
    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onClose() override;

    virtual void setWorldMappRuleType(int nType) { m_nRuleType = nType; }
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    // Shows the rule row of the type; a missing row leaves the pop-up empty.
    void updateRuleRemark();

    CCScrollViewEx* getScrollView() const { return m_pScrollView; }

private:
    int m_nRuleType = kStageRules;
    WIDGET_TABLE((Label, m_pLabelRuleName, "Label_rule_name"),
                 (Widget, m_pBoxContent, "box_content"),
                 (Widget, m_pFrame, "work_position"))

private:
    CCScrollViewEx* m_pScrollView = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bTouchSeen = false;
    bool m_bBeganInside = false;
};

#endif
