/*
 * Loads a widget sheet on demand: the frame cache's dictionary is searched for the frame first,
 * and the sheet's plist is loaded only when the frame is not found there.
 */
#include "GameUI/Component/CommonWidgetFrames.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameCache/SpriteFrameCacheHelper.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "cocos2d.h"

namespace {

const char* const kCommonWidgetSheet = "Common/Widgets0";

}  // namespace

void loadSheetForFrame(const char* pszSheet, const char* pszFrame)
{
    cocos2d::CCDictionary* pFrames = SpriteFrameCacheHelper::framesOf(cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache());
    // Without a dictionary the frame counts as absent and the sheet is loaded.
    if (pFrames && pFrames->objectForKey(pszFrame)) return;
    Singleton<SpriteFramePlistCache>::instance()->loadResouces(uiPath + pszSheet + plistExtension);
}

void loadCommonWidgetFrame(const char* pszFrame)
{
    loadSheetForFrame(kCommonWidgetSheet, pszFrame);
}
