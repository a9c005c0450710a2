#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANELHELPER_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANELHELPER_H

#include <map>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

// The hero detail's attribute tab: career, level, attack kind and ten combat attributes, those raised by
// worn pieces in green.
class TeamPlayerAttrHelper : public CCWidgetLayer
{
public:
    static const int kAttributeCount = 10;
    static const int kFightAttributes[kAttributeCount];

    CREATE_FUNC(TeamPlayerAttrHelper);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;
    // Nothing for an id of 0 or less, or for a hero the roster does not hold (logged).
    void setAttribute(long long llUnitId, bool bIsRole);
    bool isRaised(int nKey) const { return m_raised.count(nKey) != 0; }

private:
    void initAddAttrMap(long long llUnitId, bool bIsRole);

    WIDGET_TABLE((Widget, m_pPhyAtkImg, "ImageView_phyAtt"),
                 (Widget, m_pMagAtkImg, "ImageView_magicAtt"),
                 (Label, m_pJobLabel, "Label_Atr2008"),
                 (Label, m_pLevelLabel, "Label_Atr2006"))

private:
    std::map<int, int> m_raised;
};

#endif
