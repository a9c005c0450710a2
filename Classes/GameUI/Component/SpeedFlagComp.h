#ifndef GAMEUI_COMPONENT_SPEEDFLAGCOMP_H
#define GAMEUI_COMPONENT_SPEEDFLAGCOMP_H

#include "cocos2d.h"

// The speed-order badge of formation heads: a 40 x 22 plate with the speed icon and the order number.
class SpeedFlagComp : public cocos2d::CCNode
{
public:
    SpeedFlagComp() : m_pBackground(nullptr), m_pIcon(nullptr), m_pNumber(nullptr) {}
    CREATE_FUNC(SpeedFlagComp);
    bool init() override;

    void setSpeedFlagIndex(int nIndex);
    cocos2d::CCLabelAtlas* getNumberLabel() const { return m_pNumber; }

private:
    cocos2d::CCNode* m_pBackground;
    cocos2d::CCSprite* m_pIcon;
    cocos2d::CCLabelAtlas* m_pNumber;
};

#endif
