#ifndef GAMEUI_COMPONENT_STARQUALITYCOMP_H
#define GAMEUI_COMPONENT_STARQUALITYCOMP_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"

// The big star row of hero sheets and boards: one "icon_star_big.png" per star, overlapping by 4 points,
// each glittering in rows of three stars or more.
class StarQualityComp : public CCAlignNode
{
public:
    CREATE_FUNC(StarQualityComp);
    bool init() override;

    // Rebuilds the row.
    virtual void setStarCount(int nCount);
    // Puts the glitter of a row of that many stars on the star; nothing for rows without one.
    void addStarAnimation(cocos2d::CCSprite* pStar, int nCount);

protected:
    cocos2d::CCSprite* addStar();
    void layoutStars();
    static int getTopStar();
};

// The stars reached and, dimmed, those still to reach up to the common top star.
class VirtualStarQualityComp : public StarQualityComp
{
public:
    CREATE_FUNC(VirtualStarQualityComp);
    void setStarCount(int nCount) override;
};

// The star-up board's row: no glitter, the last star blinks until it plays its arrival.
class StarQualityCompExt : public StarQualityComp
{
public:
    StarQualityCompExt() : m_pLastStar(nullptr) {}
    CREATE_FUNC(StarQualityCompExt);

    void setStarCount(int nCount) override;
    void onExit() override;
    void playLastStarAction();
    cocos2d::CCSprite* getLastStar() const { return m_pLastStar; }

private:
    // A child of the row, or null.
    cocos2d::CCSprite* m_pLastStar;
};

#endif
