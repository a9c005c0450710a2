#ifndef GAMEMODULE_GAMEFIGHT_PLAYFIGHTMODE_H
#define GAMEMODULE_GAMEFIGHT_PLAYFIGHTMODE_H

#include "cocos2d.h"

// The play mode of the battles the player fights live, held as Singleton<PlayFightMode>. So far it keeps
// whether the skill of each round is chosen automatically; the choice itself comes with the live mode.
class PlayFightMode : public cocos2d::CCObject
{
public:
    // Survives from one battle to the next.
    bool getAutoMode() const { return m_bAutoMode; }
    void setAutoMode(bool bOn) { m_bAutoMode = bOn; }

private:
    bool m_bAutoMode = false;
};

#endif
