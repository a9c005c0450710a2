#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGEBUYCOUNTBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_CHALLENGEBUYCOUNTBOARD_H

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// Buying another set of challenges of the selected stage: the crystal price of the next purchase and the
// purchases made against the VIP level's limit; the confirm button sends the purchase. The info panel
// opens it only below the limit.
class ChallengeBuyCountBoard : public TipPanel
{
public:
    ChallengeBuyCountBoard() = default;

    void initSingleton() override;
    void initPanel() override;
    void onOpen() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    // The price of the purchase after nBought: the stage's "resetCost" formula over n1; 0, logged, when it
    // does not evaluate.
    static int evalResetCost(const std::string& strFormula, int nBought);

    CCWidgetLayer* getLayer() const { return m_pLayer; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((Label, m_pLabelCrystalCost, "lb_crystal_count"),
                 (Label, m_pLabelBoughtCount, "lb_reset_count"))
};

#endif
