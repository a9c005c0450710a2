#ifndef GAMEUI_COMPONENT_CCFADEINEX_H
#define GAMEUI_COMPONENT_CCFADEINEX_H

#include "cocos2d.h"

// A fade-in that stops at opacity 220, so a veil still lets the scene show through (a board's ground fades in whole).
class CCFadeInEx : public cocos2d::CCFadeIn
{
public:
    static CCFadeInEx* create(float fDuration);
    void update(float fTime) override;
};

#endif
