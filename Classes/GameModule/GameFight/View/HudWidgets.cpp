#include "GameModule/GameFight/View/HudWidgets.h"

#include "cocos2d.h"

void reportMissingHudWidget(const char* pszMember)
{
    cocos2d::CCLog("Battle HUD: %s is missing from its layout; it goes on without it", pszMember);
#ifndef NDEBUG
    CCAssert(false, pszMember);
#endif
}
