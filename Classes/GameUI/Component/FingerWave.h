#ifndef GAMEUI_COMPONENT_FINGERWAVE_H
#define GAMEUI_COMPONENT_FINGERWAVE_H

#include "cocos2d.h"

// A hint: a finger slides in, wags and slides out over a pulsing circle, pointing at the node's origin.
class FingerWave : public cocos2d::CCNode
{
public:
    FingerWave() : m_pFinger(NULL), m_pCircle(NULL) {}

    CREATE_FUNC(FingerWave);
    bool init() override;

    // 3 seconds, not repeated; starts over from the finger's rest position.
    void fingerWave();
    // Stops where the finger and circle are.
    void stopFingerWave();

    cocos2d::CCSprite* getFinger() const { return m_pFinger; }

private:
    cocos2d::CCSprite* m_pFinger;
    cocos2d::CCSprite* m_pCircle;
};

#endif
