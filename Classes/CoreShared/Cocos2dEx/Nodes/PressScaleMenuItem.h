#ifndef CORESHARED_COCOS2DEX_NODES_PRESSSCALEMENUITEM_H
#define CORESHARED_COCOS2DEX_NODES_PRESSSCALEMENUITEM_H

#include "CCMenuItem.h"

// A menu item of one image that shrinks (or grows) by a factor while pressed. The scale it returns to is
// the one it had when the first press began, so quick repeated taps never add up.
class PressScaleMenuItem : public cocos2d::CCMenuItemSprite
{
public:
    PressScaleMenuItem();
    static PressScaleMenuItem* create(cocos2d::CCNode* image, float pressedFactor, cocos2d::CCObject* target,
                                      cocos2d::SEL_MenuHandler selector);
    bool initWithScaleSprite(cocos2d::CCNode* image, float pressedFactor, cocos2d::CCObject* target,
                             cocos2d::SEL_MenuHandler selector);

    virtual void activate() override;
    virtual void selected() override;
    virtual void unselected() override;
    virtual void onExit() override;

    float getRestingScale() const { return m_fRestingScale; }

    static const int kScaleActionTag;
    static const float kScaleDuration;

private:
    void scaleTo(float scale);

    float m_fRestingScale;
    float m_fPressedFactor;
};

#endif
