/*
 * Starts the game world for the widget tests and reads back what widgets show. The constructor
 * gathers the options, starts the world on the caller's harness and takes the running scene last,
 * once there is one. The text helpers find the node's kind by dynamic cast, so null or another
 * kind of node gives an empty string.
 */
#include "TestPaths.h"
#include "WidgetWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "support/GameWorld.h"
#include "cocos-ext.h"

USING_NS_CC;

WidgetWorld::WidgetWorld(cocos2d::testing::Harness& harness)
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.tables = testsupport::WorldTables::kShipped;
    options.sheets = {uiPath + "Common/Common1.plist", uiPath + "Common/Widgets0.plist"};
    for (const char* pszGlitter : {"sanxing", "sixing", "wuxing"})
        options.armatures.push_back(animationPath + "ui/hero_star/" + pszGlitter + ejExtension);
    options.scene = true;
    testsupport::startGameWorld(harness, options);
    // Drops what the start itself logged, so that a test finds only its own lines.
    harness.captureLog().clear();
    m_pScene = testsupport::runningScene();
}

std::string labelText(CCNode* pLabel)
{
    CCLabelAtlas* pAtlas = dynamic_cast<CCLabelAtlas*>(pLabel);
    // A null string must not reach std::string, hence the second condition.
    return pAtlas && pAtlas->getString() ? pAtlas->getString() : "";
}

std::string frameNameOf(CCNode* pSprite)
{
    CCSprite* pAsSprite = dynamic_cast<CCSprite*>(pSprite);
    return pAsSprite ? pAsSprite->getFrameName() : "";
}

int countChildrenWithFrame(CCNode* pNode, const std::string& strFrame)
{
    int nCount = 0;
    CCObject* pChild = nullptr;
    // The macro skips a null array, so a node without children counts 0.
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        if (frameNameOf(static_cast<CCNode*>(pChild)) == strFrame) ++nCount;
    }
    return nCount;
}
