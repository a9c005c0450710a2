#ifndef GAMEUI_COMPONENT_HEADCOMPPARTS_H
#define GAMEUI_COMPONENT_HEADCOMPPARTS_H

#include "cocos2d.h"
#include "cocos-fwd.h"

class GameLoadingBar;
class HeadIconData;
class ValueProgress;

// Pieces several head variants add: the covers laid over the portrait and the bars hanging under it.
namespace HeadCompParts {

// "grid_cover.png" centred on the head at z 1, the icon centred on it.
cocos2d::CCSprite* addCover(cocos2d::CCNode* pHead, const char* pszIcon);
// The 80 x 8 plate hanging under the head; null when its frame is not cached.
cocos2d::extension::CCScale9Sprite* addBarPlate(cocos2d::CCNode* pHead);

// The hit-point bar of the equipment-tower heads, with its plate and the dead cover.
struct HpBar
{
    cocos2d::extension::CCScale9Sprite* m_pPlate = nullptr;
    ValueProgress* m_pBar = nullptr;
    cocos2d::CCSprite* m_pDeadCover = nullptr;

    void create(cocos2d::CCNode* pHead);
    void show(HeadIconData* pData);
};

}  // namespace HeadCompParts

#endif
