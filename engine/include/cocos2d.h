#ifndef ENGINE_COCOS2D_H
#define ENGINE_COCOS2D_H

// Umbrella header of the engine core (namespace cocos2d).

#include "CCPlatformMacros.h"
#include "ccMacros.h"
#include "CCConsole.h"
#include "CCAssertion.h"
#include "CCTime.h"
#include "CCSingletonRegistry.h"

#include "CCObject.h"
#include "CCZone.h"
#include "CCAutoreleasePool.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"
#include "CCInteger.h"
#include "CCSet.h"

#include "CCGeometry.h"
#include "CCPointExtension.h"
#include "CCAffineTransform.h"
#include "CCNS.h"
#include "ccTypes.h"

#include "CCProtocols.h"
#include "CCNode.h"
#include "CCScene.h"
#include "CCLayer.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCApplication.h"
#include "CCDevice.h"

#include "CCAction.h"
#include "CCActionInterval.h"
#include "CCActionInstant.h"
#include "CCActionEase.h"
#include "CCActionManager.h"

#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"
#include "CCTouchDispatcher.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCSprite.h"

#include "CCTextMetrics.h"
#include "CCLabelTTF.h"
#include "CCLabelAtlas.h"
#include "CCIMEDispatcher.h"
#include "CCTextFieldTTF.h"

#include "CCClippingNode.h"
#include "CCDrawNode.h"
#include "CCProgressTimer.h"
#include "CCActionProgressTimer.h"

#include "CCMenu.h"
#include "CCMenuItem.h"

#include "CCFileUtils.h"
#include "CCUserDefault.h"
#include "CCNotificationCenter.h"

#include "CCScriptSupport.h"
#include "CCLuaStack.h"
#include "CCLuaEngine.h"

#endif
