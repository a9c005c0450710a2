#pragma once

#include <string>

#include "cocos2d.h"
#include "testing/Harness.h"

// The shipped sample world for the shared widgets: the resource root, every data table (loaded once per
// process into the registry singleton), the common sprite sheet of icons and heads and the star glitters.
class WidgetWorld
{
public:
    explicit WidgetWorld(cocos2d::testing::Harness& harness);

    // A running scene the widgets under test hang in.
    cocos2d::CCScene* getScene() const { return m_pScene; }

private:
    cocos2d::CCScene* m_pScene;
};

// The decimal text of a digit label (or "" for none).
std::string labelText(cocos2d::CCNode* pLabel);
// The frame name a sprite shows, "" for an empty sprite.
std::string frameNameOf(cocos2d::CCNode* pSprite);
// How many children of the node show that frame.
int countChildrenWithFrame(cocos2d::CCNode* pNode, const std::string& strFrame);
