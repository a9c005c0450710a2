#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_IHCELL_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_IHCELL_H

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// One monster of the handbook's grid: its head when collected (the not-activated picture otherwise) in
// its quality's frame, the selection light, and the hired, boss and new marks.
class IHCell : public Cell
{
public:
    static IHCell* create() { return createKept(new IHCell()); }

    // Fills the cell from a handbook entry; a monster the table lacks is logged and shows nothing.
    void createMonster(const MstStoreVo& entry);
    void selected() override;
    void unselected() override;
    void entered();
    void unenter();
    void hideNewMark();

    // The frame of a quality; one outside 0 to 5 takes the nearest.
    static const char* qualityFrame(int nQuality);

    int getMonsterId() const { return m_nMonsterId; }
    cocos2d::CCSprite* getHead() const { return m_pHead; }
    const std::string& getHeadName() const { return m_strHead; }
    cocos2d::CCSprite* getQualityFrame() const { return m_pQualityFrame; }
    cocos2d::CCNode* getHighlight() const { return m_pHighlight; }
    cocos2d::CCSprite* getHiringMark() const { return m_pHiringMark; }
    cocos2d::CCSprite* getBossMark() const { return m_pBossMark; }
    cocos2d::CCSprite* getNewMark() const { return m_pNewMark; }

private:
    int m_nMonsterId = 0;
    cocos2d::CCSprite* m_pHead = nullptr;
    std::string m_strHead;
    cocos2d::CCSprite* m_pQualityFrame = nullptr;
    cocos2d::CCNode* m_pHighlight = nullptr;
    cocos2d::CCSprite* m_pHiringMark = nullptr;
    cocos2d::CCSprite* m_pBossMark = nullptr;
    cocos2d::CCSprite* m_pNewMark = nullptr;
};

#endif
