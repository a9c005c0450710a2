/*
 * Makes nodes that boards share, a black veil as large as the world window and an armature whose
 * data must already be loaded, and ends a board's load by emptying it.
 */
#include "GameUI/CommonUI/BoardWidgets.h"

#include "CoreUI/UIBoard.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCLayerColor* BoardWidgets::createVeil(unsigned char opacity)
{
    const CCSize world = WinEnv::worldWinSize();
    CCLayerColor* pVeil = CCLayerColor::create(ccc4(0, 0, 0, opacity), world.width, world.height);
    // A CCLayer ignores its anchor by default; with that off and the anchor at zero, the lower
    // left corner sits on the position.
    pVeil->ignoreAnchorPointForPosition(false);
    pVeil->setAnchorPoint(CCPointZero);
    pVeil->setPosition(CCPointZero);
    return pVeil;
}

extension::CCArmature* BoardWidgets::createLoadedArmature(const char* pszName, const char* pszOwner)
{
    // Checked first because CCArmature::create asserts on a name without data. Callers must expect
    // null.
    if (!extension::CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(pszName)) {
        CCLog("%s: armature '%s' is not loaded; it is left out", pszOwner, pszName);
        return nullptr;
    }
    return extension::CCArmature::create(pszName);
}

void BoardWidgets::abandonLoad(UIBoard* pBoard)
{
    pBoard->setWidgetLayer(nullptr);
    pBoard->getBackLayer()->removeAllChildren();
    pBoard->getContentLayer()->removeAllChildren();
    pBoard->getUIRootLayer()->removeAllChildren();
    pBoard->getTopLayer()->removeAllChildren();
    // Comes last, once the board has been emptied, so the load still ends as complete.
    pBoard->loadComplete();
}
