#ifndef CORESHARED_COCOS2DEX_UTILS_RESTRICTHELPER_H
#define CORESHARED_COCOS2DEX_UTILS_RESTRICTHELPER_H

#include "CCNode.h"

// The watcher every restriction box shares: it claims each touch first, without swallowing, so it hears
// every move and end before anything else and can pin a touch that began inside the permitted rectangle.
class RestrictHelper : public cocos2d::CCNode
{
public:
    static RestrictHelper* sharedHelper();

    void setRestrictRect(const cocos2d::CCRect& rect) { m_restrictRect = rect; }
    void setPinning(bool bPinning) { m_bPinning = bPinning; }
    void setActive(bool bActive) { m_bActive = bActive; }
    bool isActive() const { return m_bActive; }

    // Registers once for all boxes; unregistering when not registered does nothing.
    void registerHelper();
    void unregisterHelper();
    bool isRegistered() const { return m_bRegistered; }

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    RestrictHelper();
    void pinInside(cocos2d::CCTouch* pTouch);

    bool m_bActive;
    bool m_bRegistered;
    cocos2d::CCRect m_restrictRect;
    bool m_bPinning;
};

#endif
