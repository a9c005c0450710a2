#ifndef GAMEUI_COMMONUI_BOARDWIDGETS_H
#define GAMEUI_COMMONUI_BOARDWIDGETS_H

#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class UIBoard;

// Pieces the framework's boards share.
class BoardWidgets
{
public:
    // A black layer over the whole world rectangle from (0, 0): the modal veil behind a pop-up.
    static cocos2d::CCLayerColor* createVeil(unsigned char opacity);
    // An armature of loaded data; null, logged with the owner, when its file is not loaded.
    static cocos2d::extension::CCArmature* createLoadedArmature(const char* pszName, const char* pszOwner);

    // Ends a scene load that failed: the board's layers go empty, it stays unloaded, and whoever waits for
    // the load is told, so the board controller goes on.
    static void abandonLoad(UIBoard* pBoard);
};

#endif
