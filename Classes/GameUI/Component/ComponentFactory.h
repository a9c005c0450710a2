#ifndef GAMEUI_COMPONENT_COMPONENTFACTORY_H
#define GAMEUI_COMPONENT_COMPONENTFACTORY_H

#include "cocos2d.h"

// Nodes that code builds without a layout.
class ComponentFactory
{
public:
    // A two-part scene background: frames "<folder>/bg1<ext>" and "<folder>/bg2<ext>" of the sheet
    // (from the scene folder) side by side, anchored at its centre. Null, with a log line, when a
    // frame is missing.
    static cocos2d::CCNode* createSenceBg(const char* pszSheet, const char* pszFolder, const char* pszExtension);
};

#endif
