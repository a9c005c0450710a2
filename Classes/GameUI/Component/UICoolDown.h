#ifndef GAMEUI_COMPONENT_UICOOLDOWN_H
#define GAMEUI_COMPONENT_UICOOLDOWN_H

#include "Common/Notify.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class GameLoadingBar;

// Told once a cool-down display has run out.
class ITimeComplete
{
public:
    virtual ~ITimeComplete() {}
    virtual void completeCooldownHanler() = 0;
};

// The time left of a cool-down as text, with an optional bar, counting one second per tick of its own
// once started; it shows 0 left for one tick and completes on the tick after.
class UICoolDown : public cocos2d::CCNode
{
public:
    // An empty skin gives no bar.
    static UICoolDown* create(const char* pszSkin, float fWidth, float fHeight);

    virtual bool initWithSkin(const char* pszSkin, float fWidth, float fHeight);
    virtual float getTotalTime() const { return m_fTotalTime; }
    virtual void setTotalTime(float fTotalTime) { m_fTotalTime = fTotalTime; }
    // Redraws for that elapsed time, or completes once it passes the total.
    virtual void setDeparteTime(long lDeparteTime);
    virtual long getDeparteTime() const { return m_lDeparteTime; }

    void setTimeType(int nTimeType) { m_nTimeType = nTimeType; }
    // (Re)starts the one-second tick.
    void star();
    void stop();
    void updateTime(float dt);

    GameLoadingBar* getProgressBar() const { return m_pProgressBar; }
    cocos2d::CCLabelTTF* getTimeLabel() const { return m_pTimeLabel; }

    NotifyContainer<ITimeComplete> m_coolDownEvent;

protected:
    // Unschedules the tick and tells every listener; false when the time has not run out.
    bool completeIfOver(long lElapsed);
    // The bar's fraction for an elapsed time; a total of 0 counts as full.
    float elapsedFraction(long lElapsed) const;
    bool initDisplay(float fWidth, float fHeight);

    float m_fTotalTime = 0;
    // 32-bit on every platform, as the server's seconds are.
    int m_lDeparteTime = 0;
    int m_nTimeType = 0;
    GameLoadingBar* m_pProgressBar = nullptr;
    cocos2d::CCLabelTTF* m_pTimeLabel = nullptr;
    float m_fWidth = 0;
    float m_fHeight = 0;
};

// The same countdown drawn with digit images on a bar, measured on the server clock from its begin time
// at every tick, so time spent in the background counts.
class UICoolDownEx : public UICoolDown
{
public:
    static UICoolDownEx* create(const char* pszSkin, float fWidth, float fHeight);

    bool initWithSkin(const char* pszSkin, float fWidth, float fHeight) override;
    // The argument is not used: the elapsed time comes from the clock.
    void setDeparteTime(long lIgnored) override;
    void setBeginTime(long lBeginTime) { m_lBeginTime = static_cast<int>(lBeginTime); }

    cocos2d::ui::LabelAtlas* getTimeAtlas() const { return m_pTimeAtlas; }

private:
    cocos2d::ui::LabelAtlas* m_pTimeAtlas = nullptr;
    int m_lBeginTime = 0;
};

#endif
