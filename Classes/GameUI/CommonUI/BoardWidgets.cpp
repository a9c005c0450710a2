#include "GameUI/CommonUI/BoardWidgets.h"

#include "CoreUI/UIBoard.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCLayerColor* BoardWidgets::createVeil(unsigned char opacity)
{
    const CCSize world = WinEnv::worldWinSize();
    CCLayerColor* pVeil = CCLayerColor::create(ccc4(0, 0, 0, opacity), world.width, world.height);
    pVeil->ignoreAnchorPointForPosition(false);
    pVeil->setAnchorPoint(CCPointZero);
    pVeil->setPosition(CCPointZero);
    return pVeil;
}

extension::CCArmature* BoardWidgets::createLoadedArmature(const char* pszName, const char* pszOwner)
{
    if (!extension::CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(pszName)) {
        CCLog("%s: armature '%s' is not loaded; it is left out", pszOwner, pszName);
        return nullptr;
    }
    return extension::CCArmature::create(pszName);
}

bool BoardWidgets::requireAll(std::initializer_list<std::pair<const void*, const char*>> members, const char* pszSource)
{
    bool bAll = true;
    for (const auto& member : members) {
        if (member.first) continue;
        bAll = false;
        CCLog("%s: required widget %s is missing; the board is not loaded", pszSource, member.second);
    }
    return bAll;
}

void BoardWidgets::abandonLoad(UIBoard* pBoard)
{
    pBoard->setWidgetLayer(nullptr);
    pBoard->getBackLayer()->removeAllChildren();
    pBoard->getContentLayer()->removeAllChildren();
    pBoard->getUIRootLayer()->removeAllChildren();
    pBoard->getTopLayer()->removeAllChildren();
    pBoard->loadComplete();
}
