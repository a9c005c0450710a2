/*
 * Builds a background row from two pictures of one sheet. The sheet goes into the shared frame
 * cache first, because both sprites are then looked up there by frame name.
 */
#include "GameScene/SceneBackground.h"

#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCNode* createSceneBackground(const char* pszSheet, const char* pszFolder, const char* pszExtension)
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((scenePath + pszSheet).c_str());
    const std::string strPrefix = std::string(pszFolder) + "/bg";
    // Folder "loading" with extension ".png" asks for "loading/bg1.png" and "loading/bg2.png".
    CCSprite* pFirst = CCSprite::createWithSpriteFrameName((strPrefix + "1" + pszExtension).c_str());
    CCSprite* pSecond = CCSprite::createWithSpriteFrameName((strPrefix + "2" + pszExtension).c_str());
    if (!pFirst || !pSecond) {
        CCLog("createSenceBg: %s lacks the frames %s1%s and %s2%s", pszSheet, strPrefix.c_str(), pszExtension,
              strPrefix.c_str(), pszExtension);
        return nullptr;
    }
    pFirst->setAnchorPoint(CCPointZero);
    pFirst->setPosition(CCPointZero);
    // Nearest-pixel sampling keeps neighbouring pixels from blending in at the seam. It is set on
    // the texture, so it holds for whatever else draws from it.
    if (pFirst->getTexture()) pFirst->getTexture()->setAliasTexParameters();
    pSecond->setAnchorPoint(CCPointZero);
    pSecond->setPosition(ccp(pFirst->getContentSize().width, 0));
    if (pSecond->getTexture()) pSecond->getTexture()->setAliasTexParameters();
    // Side by side with no gap, as one row.
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->addChild(pFirst);
    pRow->addChild(pSecond);
    pRow->alignItemsHorizontallyWithPadding(0, true);
    pRow->ignoreAnchorPointForPosition(false);
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    return pRow;
}
