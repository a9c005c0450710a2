/*
 * Adds the window's sprite frames to the shared cache before the base scene load, and supplies the
 * module name.
 */
#include "GameModule/GamePotential/Potential.h"

#include "Common/Common.h"

USING_NS_CC;

void Potential::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Potential/Potential" + "0" + plistExtension).c_str());
    FramePanel::onSceneLoad();
}

const char* Potential::getModeuleName()
{
    return "PotentialTitle";
}
