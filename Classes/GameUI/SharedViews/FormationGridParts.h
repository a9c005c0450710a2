#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATIONGRIDPARTS_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATIONGRIDPARTS_H

#include <functional>
#include <string>

#include "cocos2d.h"
#include "cocos-fwd.h"

class HeadCompFormat;

// What every cell of a formation grid holds: its background on the grid's layout, its site, and the
// sprite frame last loaded on the background.
class FormationCell : public cocos2d::CCObject
{
public:
    virtual cocos2d::ui::ImageView* getImgPositionBg() const { return m_pImgPositionBg; }
    virtual void setImgPositionBg(cocos2d::ui::ImageView* pBackground) { m_pImgPositionBg = pBackground; }
    virtual int getSite() const { return m_nSite; }
    virtual void setSite(int nSite) { m_nSite = nSite; }
    const std::string& getBackgroundFrame() const { return m_strBackground; }

protected:
    cocos2d::ui::ImageView* m_pImgPositionBg = nullptr;
    int m_nSite = 0;
    std::string m_strBackground;
};

// A cell that a unit of a player's formation stands on: the unit's id and kind, id 0 when empty.
class FormationUnitCell : public FormationCell
{
public:
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual int getTargetType() const { return m_nTargetType; }
    virtual void setTargetType(int nType) { m_nTargetType = nType; }

protected:
    long long m_llTargetId = 0;
    int m_nTargetType = 0;
};

// What the three formation grids share: their sites, cell textures, heads and marks.
namespace FormationGridParts {

// The nine sites in the order every grid makes and visits its cells.
extern const int kSites[9];

extern const char* const kCellFrame;
extern const char* const kKingCellFrame;
extern const char* const kBossCellFrame;

// The named cell background of the site under the grid, logged when missing.
cocos2d::ui::ImageView* findCell(cocos2d::ui::Widget* pGrid, const char* pszPrefix, int nSite);
// The named head box of the site under the cell, logged when missing.
cocos2d::ui::Widget* findHeadBox(cocos2d::ui::Widget* pCell, const char* pszPrefix, int nSite);
// Puts the head at the centre of the box; nothing without a box.
void placeHead(cocos2d::CCNode* pHead, cocos2d::ui::Widget* pBox);
// Loads a frame of the sprite-frame cache as the cell's background.
void loadCellFrame(cocos2d::ui::ImageView* pCell, const char* pszFrame);
// The attack mark of an enemy cell: transparent, above the head box.
cocos2d::CCSprite* addAttackMark(cocos2d::ui::ImageView* pCell, cocos2d::ui::Widget* pHeadBox);
// Fades the mark in and out twice, from the start.
void playAttackMark(cocos2d::CCSprite* pMark);
void stopAttackMark(cocos2d::CCSprite* pMark);
// The z-order of a mark that lies the given steps above the head box.
int zAboveBox(cocos2d::ui::Widget* pHeadBox, int nSteps);

// The sites of a column (1 to 3), top row first.
void columnSites(int nColumn, int sites[3]);
// Attack marks for the unit on an own site: its own column, and when that column is empty the first other
// column, left to right, that holds someone. The function plays a column's marks and tells whether
// anyone stands in it.
void playAttackColumns(int nSite, const std::function<bool(int)>& playColumn);

// The cell of a site among a grid's cells; null when the grid lacks it.
template <class Cell>
Cell* cellBySite(cocos2d::CCArray* pCells, int nSite)
{
    cocos2d::CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pCells, pObject)
    {
        Cell* pCell = static_cast<Cell*>(pObject);
        if (pCell->getSite() == nSite) return pCell;
    }
    return nullptr;
}

// A grid of the given class over the grid widget, its cells made; autoreleased.
template <class Area>
Area* createArea(cocos2d::ui::Widget* pGrid)
{
    Area* pArea = new Area();
    pArea->setTargetUIWidget(pGrid);
    pArea->initPositionArea();
    pArea->autorelease();
    return pArea;
}

// A cell on its background and site, initialised and autoreleased; null without a background.
template <class Cell>
Cell* createCell(cocos2d::ui::ImageView* pBackground, int nSite)
{
    if (!pBackground) return nullptr;
    Cell* pCell = new Cell();
    pCell->setImgPositionBg(pBackground);
    pCell->setSite(nSite);
    pCell->init();
    pCell->autorelease();
    return pCell;
}

// Stops every cell's attack mark.
template <class Cell>
void stopAttackCells(cocos2d::CCArray* pCells)
{
    cocos2d::CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pCells, pObject) static_cast<Cell*>(pObject)->stopAttackAction();
}

// Plays the attack marks of a column's cells; whether anyone stands in it.
template <class Cell>
bool playColumnCells(cocos2d::CCArray* pCells, int nColumn)
{
    int sites[3];
    columnSites(nColumn, sites);
    bool bAny = false;
    for (int nSite : sites) {
        Cell* pCell = cellBySite<Cell>(pCells, nSite);
        if (!pCell) continue;
        pCell->playAttackAction();
        bAny = bAny || pCell->isOccupied();
    }
    return bAny;
}

}  // namespace FormationGridParts

#endif
