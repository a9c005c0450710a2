#ifndef GAMEUI_COMPONENT_HOLDPAGEBASE_H
#define GAMEUI_COMPONENT_HOLDPAGEBASE_H

#include "cocos2d.h"

// What a page of press-and-hold head grids tells its owner (the formation editors).
class ISelectPageGridEvent
{
public:
    virtual ~ISelectPageGridEvent() {}
    virtual void onSelectPageGrid(cocos2d::CCObject* pPage, cocos2d::CCObject* pGrid) = 0;
    virtual void onHoldPageGrid(cocos2d::CCObject* pPage, cocos2d::CCObject* pGrid) = 0;
    virtual void onDragPageGridBegan(cocos2d::CCObject* pPage, cocos2d::CCObject* pGrid, cocos2d::CCPoint& point) = 0;
    virtual void onDragPageGrid(cocos2d::CCObject* pPage, cocos2d::CCObject* pGrid, cocos2d::CCPoint& point) = 0;
    virtual void onDragEndPageGrid(cocos2d::CCObject* pPage, cocos2d::CCObject* pGrid, cocos2d::CCPoint& point) = 0;
};

// The base of such a page: the derived page makes its grid node in its own init and fills it with heads.
class HoldPageBase : public cocos2d::CCNode
{
public:
    void setDelegate(ISelectPageGridEvent* pDelegate) { m_pDelegate = pDelegate; }
    ISelectPageGridEvent* getDelegate() const { return m_pDelegate; }
    cocos2d::CCNode* getGridNode() const { return m_pGridNode; }

protected:
    cocos2d::CCNode* m_pGridNode = nullptr;
    ISelectPageGridEvent* m_pDelegate = nullptr;
};

#endif
