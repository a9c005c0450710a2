#ifndef GAMEMODULE_GAMETASK_VIEW_TASKFADES_H
#define GAMEMODULE_GAMETASK_VIEW_TASKFADES_H

#include "cocos2d.h"

// The book's page fades. They set the opacity through the node's own virtual setter, so GUI widgets and
// their extra nodes fade as plain nodes do; 255 times the elapsed fraction, truncated.
class CCFadeInExt : public cocos2d::CCFadeIn
{
public:
    static CCFadeInExt* create(float fDuration);
    void update(float fTime) override;
};

class CCFadeOutExt : public cocos2d::CCFadeOut
{
public:
    static CCFadeOutExt* create(float fDuration);
    void update(float fTime) override;
};

#endif
