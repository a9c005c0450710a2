#ifndef GAMEMODULE_GAMEFIGHT_VIEW_VALUEPROGRESS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_VALUEPROGRESS_H

#include "UIBarTrack.h"
#include "cocos2d.h"

// A layered hit-point bar: the value is cut into layers of the designer's layer value, the front bar shows
// the part of the top layer, the bar beneath the colour of the next lower layer, and a lighter trailing
// bar runs down after a loss. While an update animates, the bar holds one battlefield action lock, given
// back once when the update's last animation ends or a newer update cuts it short. Under them all the bar
// beneath's image spans the whole bar in a dark tone of the lowest layer's colour, so the lost share of
// the last layer shows.
class ValueProgress : public cocos2d::CCNode, public cocos2d::ui::BarTrack
{
public:
    // Images under the fight folder: front bar, trailing bar, bar beneath. The float is not used.
    static ValueProgress* create(const char* pszBar, const char* pszTrail, const char* pszUnder,
                                 float fUnused, bool bHorizontal);
    ~ValueProgress() override;

    // Shows the fraction of the maximum; the bool is not used.
    virtual void setPercent(float fPercent, bool bUnused);

    // Stored without redrawing.
    float getHp() const { return m_fHp; }
    void setHp(float fHp) { m_fHp = fHp; }
    float getMaxHp() const { return m_fMaxHp; }
    void setMaxHp(float fMaxHp) { m_fMaxHp = fMaxHp; }

    int getLayers() const { return m_nLayers; }
    int getColorIndex() const { return m_nColorIndex; }
    cocos2d::CCProgressTimer* getBarTimer() const { return m_pBarTimer; }
    cocos2d::CCProgressTimer* getTrailTimer() const { return m_pTrailTimer; }
    cocos2d::CCProgressTimer* getUnderTimer() const { return m_pUnderTimer; }
    cocos2d::CCSprite* getTrackSprite() const { return m_pTrackSprite; }
    cocos2d::CCNode* getTrackNode() const override { return m_pTrackSprite; }
    bool holdsActionLock() const { return m_bHoldsLock; }

    // Removing the bar with clean-up stops its animations, so it gives its lock back too.
    void cleanup() override;

protected:
    ValueProgress() = default;
    bool init(const char* pszBar, const char* pszTrail, const char* pszUnder, bool bHorizontal);
    void applyColors();
    // Animates the timer with a completion, taking the lock for the first one of an update.
    void animateTo(cocos2d::CCProgressTimer* pTimer, float fPercent);
    void actionCallback();
    // Stops what the previous update still animates and gives its lock back.
    void cancelRunningUpdate();
    void releaseLock();

    cocos2d::CCSprite* m_pTrackSprite = nullptr;
    cocos2d::CCProgressTimer* m_pBarTimer = nullptr;
    cocos2d::CCProgressTimer* m_pTrailTimer = nullptr;
    cocos2d::CCProgressTimer* m_pUnderTimer = nullptr;
    float m_fHp = 0;
    float m_fMaxHp = 0;
    // Infinite when the designer's value is not positive: the whole bar is then one layer.
    float m_fLayerValue = 0;
    int m_nLayers = 0;
    int m_nColorIndex = 0;
    // Below every value until the first is shown, so a first value of 0 empties the full bar too.
    float m_fLastHp = -1;
    float m_fLastPercent = 0;
    int m_nPendingAnimations = 0;
    bool m_bHoldsLock = false;
};

// Moves the timer from its percent to the target at 200 percent a second after 0.1 s, then runs the
// completion. A move of no length starts nothing; false then.
bool playPercentAnimate(cocos2d::CCProgressTimer* pTimer, float fPercent, cocos2d::CCCallFunc* pCompletion);

#endif
