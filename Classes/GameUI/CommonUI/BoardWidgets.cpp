#include "GameUI/CommonUI/BoardWidgets.h"

#include "SystemModule/DeviceEnv/DeviceEnv.h"

USING_NS_CC;

CCLayerColor* BoardWidgets::createVeil(unsigned char opacity)
{
    const CCSize world = WinEnv::worldWinSize();
    CCLayerColor* pVeil = CCLayerColor::create(ccc4(0, 0, 0, opacity), world.width, world.height);
    pVeil->ignoreAnchorPointForPosition(false);
    pVeil->setAnchorPoint(CCPointZero);
    pVeil->setPosition(CCPointZero);
    return pVeil;
}

void BoardWidgets::logMissing(const char* pszName, const char* pszMember)
{
    CCLog("Layout widget '%s' for %s is missing or of another type; the board goes on without it", pszName,
          pszMember);
}
