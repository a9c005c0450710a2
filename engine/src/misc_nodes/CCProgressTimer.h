#ifndef ENGINE_MISC_NODES_CCPROGRESSTIMER_H
#define ENGINE_MISC_NODES_CCPROGRESSTIMER_H

// Shows part of a sprite: a radial sweep or a bar. Headless it keeps the percentage and the shape
// settings; its size is the sprite's.

#include "CCNode.h"

NS_CC_BEGIN

class CCSprite;

typedef enum
{
    kCCProgressTimerTypeRadial,
    kCCProgressTimerTypeBar,
} CCProgressTimerType;

class CCProgressTimer : public CCNodeRGBA
{
public:
    CCProgressTimer();
    virtual ~CCProgressTimer();

    // NULL without a sprite.
    static CCProgressTimer* create(CCSprite* sp);
    bool initWithSprite(CCSprite* sp);

    CCSprite* getSprite() { return m_pSprite; }
    void setSprite(CCSprite* pSprite);
    CCProgressTimerType getType() const { return m_eType; }
    void setType(CCProgressTimerType type)
    {
        m_eType = type;
        markDrawnChange();
    }
    float getPercentage() const { return m_fPercentage; }
    // Clamped to 0-100.
    void setPercentage(float fPercentage);
    const CCPoint& getMidpoint() const { return m_tMidpoint; }
    void setMidpoint(const CCPoint& point);
    const CCPoint& getBarChangeRate() const { return m_tBarChangeRate; }
    void setBarChangeRate(const CCPoint& rate)
    {
        m_tBarChangeRate = rate;
        markDrawnChange();
    }
    bool isReverseDirection() const { return m_bReverseDirection; }
    void setReverseDirection(bool value)
    {
        m_bReverseDirection = value;
        markDrawnChange();
    }
    void setReverseProgress(bool reverse)
    {
        m_bReverseDirection = reverse;
        markDrawnChange();
    }

    // Colour and opacity reach the sprite.
    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacity(GLubyte opacity) override;

protected:
    CCSprite* m_pSprite;
    CCProgressTimerType m_eType;
    float m_fPercentage;
    CCPoint m_tMidpoint;
    CCPoint m_tBarChangeRate;
    bool m_bReverseDirection;
};

NS_CC_END

#endif
