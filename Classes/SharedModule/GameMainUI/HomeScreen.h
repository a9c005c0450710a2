#ifndef GAMEMODULE_GAMEMAINUI_HOMESCREEN_H
#define GAMEMODULE_GAMEMAINUI_HOMESCREEN_H

#include "CCGeometry.h"
#include "Common/CurrentOne.h"

class CCLinker;
class CCLinkNode;
class Goods;

// What the other features tell the home screen or ask of it without naming its board: the home screen's
// board answers while it exists (current() is null before it is made and after it is gone). A new board
// starts with its hero figures to be drawn and no goods kept.
class IHomeScreen : public CurrentOne<IHomeScreen>
{
public:
    // Set by the modules whose changes alter the home screen's hero figures; the view clears it.
    virtual void setModelListChanged(bool bChanged) = 0;
    // The linker the chat's goods links report their touches to.
    virtual CCLinker* getLinker() const = 0;
    // The goods of that kind (0 item, 1 equipment) and id that the server gave for a chat link and the
    // home screen keeps; null when it keeps none.
    virtual Goods* keptGoods(int nKind, long long llId) const = 0;
    // Where a system's button is, by its unlock position order: below 101 a button of the module bar,
    // from 101 one of the home screen; the zero point without a view.
    virtual cocos2d::CCPoint getPointByPosOrder(int nPosOrder) = 0;
    // A chat link's goods touched: a kept one opens its card, another is asked of the server.
    virtual void onLinkNodeHitd(CCLinkNode* pNode) = 0;

protected:
    ~IHomeScreen() = default;
};

#endif
