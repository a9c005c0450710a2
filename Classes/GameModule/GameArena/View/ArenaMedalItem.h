#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAMEDALITEM_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAMEDALITEM_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

// One medal of the medal board's strip: its threshold, name and icon, and the player's progress from it
// to the next medal (bar, marker with the current prestige, highlight).
class ArenaMedalItem : public CCWidgetLayer
{
public:
    static const int kWidth = 162;
    static const int kHeight = 227;

    // Null (logged) when the layout lacks a widget.
    static ArenaMedalItem* create(int nLevel);
    virtual bool init(int nLevel);

    void setMedalLevel(int nLevel);
    void setCurrentPrestige(int nCurrent);

    int getLevel() const { return m_nLevel; }
    cocos2d::ui::Label* getValueLabel() const { return m_pValueLabel; }
    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }
    // The "top rank" note the last medal shows; null before the last medal was given a prestige.
    cocos2d::CCLabelTTF* getMaxNote() const { return m_pMaxNote; }

private:
    // The bar at that fill in the progress panel; null (logged) when the bar's frame is missing.
    void addBar(float fPercent);
    void showMarker(float fX, int nCurrent);

    int m_nLevel = 0;
    cocos2d::ui::Label* m_pValueLabel = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pCurrentValueLabel = nullptr;
    cocos2d::ui::Widget* m_pBarLayerWidget = nullptr;
    cocos2d::ui::Widget* m_pCurrentValueWidget = nullptr;
    cocos2d::ui::Widget* m_pIconWidget = nullptr;
    cocos2d::ui::Widget* m_pLightWidget = nullptr;
    cocos2d::CCLabelTTF* m_pMaxNote = nullptr;
};

#endif
