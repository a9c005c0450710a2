#ifndef GAMESCENE_SCENEBACKGROUND_H
#define GAMESCENE_SCENEBACKGROUND_H

#include "cocos2d.h"

// A two-part scene background: frames "<folder>/bg1<ext>" and "<folder>/bg2<ext>" of the sheet (from
// the scene folder) side by side, anchored at its centre. Null, with a log line, when a frame is missing.
cocos2d::CCNode* createSceneBackground(const char* pszSheet, const char* pszFolder, const char* pszExtension);

#endif
