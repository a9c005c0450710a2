#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UNITBLOODPROGRESS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UNITBLOODPROGRESS_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class CCClippedNode;
class UnitBloodProgress;

// Turns one layout image into a bar: the image moves into a clipping node put where it was, and a fill
// narrows the clip. Tag 0 on the image empties the bar towards the left, tag 1 towards the right.
class UILoadingBarBox : public cocos2d::CCObject
{
public:
    UILoadingBarBox(cocos2d::ui::Widget* pImage, UnitBloodProgress* pOwner);

    void fill(float fPercent);
    UnitBloodProgress* getOwner() const { return m_pOwner; }
    CCClippedNode* getClippedNode() const { return m_pClippedNode; }
    cocos2d::ui::Widget* getImage() const { return m_pImage; }

private:
    CCClippedNode* m_pClippedNode;
    cocos2d::ui::Widget* m_pImage;
    UnitBloodProgress* m_pOwner;
    cocos2d::CCSize m_fullSize;
    bool m_bTowardsRight;
};

// Fills the box of the image it runs on from one percent to another; steps outside 0 to 100 are skipped.
class UILoadingBarFromTo : public cocos2d::CCActionInterval
{
public:
    static UILoadingBarFromTo* create(float fDuration, float fToPercent, float fFromPercent);
    bool initWithDuration(float fDuration, float fToPercent, float fFromPercent);

    void update(float t) override;
    cocos2d::CCActionInterval* reverse() override;
    cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone) override;

private:
    float m_fTo = 0;
    float m_fFrom = 0;
};

// A big hit-point bar of the HUD bound to one bar box of its layout. A value larger than one layer (the
// designers' layer value) shows as stacked layers in a cycle of seven colours with the count of layers
// left; a hit drains trailing bars, one layer after another when it empties several.
class UnitBloodProgress : public CCWidgetLayer
{
public:
    // Null, with a log line, when the widget is null.
    static UnitBloodProgress* attachWidget(cocos2d::ui::Widget* pWidget);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;

    void updateBossHP(float fHp, float fMaxHp, bool bAnimate);

    // The values of the last update, whatever it drew, and how many updates came.
    float getHp() const { return m_fHp; }
    float getMaxHp() const { return m_fMaxHp; }
    bool wasAnimated() const { return m_bAnimated; }
    int getUpdateCount() const { return m_nUpdates; }

    // The fill last written by any trailing-bar fill; where the animations start.
    void setCurrentPercent(float fPercent) { m_fCurrentPercent = fPercent; }
    float getHpPerLayer() const { return m_fHpPerLayer; }
    float getLastHp() const { return m_fLastHp; }
    // By the layout names "progress_1", "progress_2_back", "progress_2", "progress_3", "progress_4_back",
    // "progress_4"; null for another name.
    cocos2d::ui::ImageView* getImage(const char* pszName) const;
    UILoadingBarBox* getBox(const char* pszName) const;

    // Seconds a fill from one percent to another takes: (5t - 4t^2) / 10 for t = |from - to| / 100.
    static float fillDuration(float fFrom, float fTo);
    // The slower one of the bar of a layer one hit empties: (5t - 4t^2) / 3.
    static float slowFillDuration(float fFrom, float fTo);

private:
    UnitBloodProgress();
    ~UnitBloodProgress() override;

    void HPColorSimple(float fHp, float fMaxHp, bool bAnimate, bool bRising);
    // Empties the layers a hit of that damage takes from the last hit points, in one step however many,
    // and leaves the last hit points on the layer the hit ends in.
    void drainEmptiedLayers(float fDamage, bool bAnimate);
    void HPColorControl(float fHp, bool bAnimate, bool bRising);
    void setHPColor(int nColor, int nTarget);
    void playActionSimple(float fPercent);
    void playAction(float fPercent);
    void playAction22(float fPercent);
    void playAction2(float fPercent);
    void playAction44(float fPercent);
    void playBarAction(float fPercent, bool bAlsoBelow);
    void resumeProgress2();
    void hideProgress2();

    // A fill at once; those of the trailing bars become the current percent.
    void fillNow(cocos2d::ui::ImageView* pImage, float fPercent);
    // Stops the image's actions and runs the delay, the call and the fill from the current percent.
    void runFill(cocos2d::ui::ImageView* pImage, float fDelay, cocos2d::SEL_CallFunc call, float fDuration,
                 float fPercent);
    int layersOf(float fHp) const;
    float topOfLayers(float fHp) const;

    cocos2d::ui::LabelAtlas* m_pLbBlood = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress1 = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress2 = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress22 = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress3 = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress4 = nullptr;
    cocos2d::ui::ImageView* m_pBloodProgress44 = nullptr;
    cocos2d::ui::Widget* m_pMultiplySign = nullptr;
    float m_fCurrentPercent = 0;
    int m_nLayerCount = 0;
    int m_nColorIndex = 0;
    float m_fLastHp = -1;
    float m_fHpPerLayer = 0;
    float m_fLastPercent = -1;
    float m_fHp = 0;
    float m_fMaxHp = 0;
    bool m_bAnimated = false;
    int m_nUpdates = 0;

    // Layers the update being drawn has emptied so far; each trailing animation waits that many of its
    // own durations. 0 between updates.
    static int s_nActionCount;
};

#endif
