#ifndef GAMEUI_COMPONENT_STARSMALLLISTFORHEAD_H
#define GAMEUI_COMPONENT_STARSMALLLISTFORHEAD_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"

// One small star: the "icon_star_small.png" picture centred on the cell's origin.
class StarSmallCell : public cocos2d::CCNode
{
public:
    static StarSmallCell* create();
    bool init() override;
};

// The small star row of heads and soul-stone icons. Rows are refilled whenever a head is, also in long
// lists, so their cells are never freed: a row parks them in one pool shared by every row and takes from
// it before it makes a new one.
class StarSmallListForHead : public CCAlignNode
{
public:
    StarSmallListForHead();
    ~StarSmallListForHead() override;
    CREATE_FUNC(StarSmallListForHead);
    bool init() override;

    void setStarCount(int nCount);
    void removeAllStars();
    // The row takes the size of its stars, lying on its vertical middle.
    void autoAdjustStarBg();

    virtual StarSmallCell* createSmallStar();
    virtual void removeStar(StarSmallCell* pCell);

    unsigned int getStarCount() const;
    CCAlignNode* getStarRow() const { return m_pStarRow; }
    // Spare cells waiting in the shared pool.
    static unsigned int getPoolCount();

private:
    static cocos2d::CCArray* sharedPool();

    CCAlignNode* m_pStarRow;
    cocos2d::CCArray* m_pStars;
};

#endif
