#ifndef GAMEMODULE_GAMETEAM_VIEW_FORMATIONCOMPONENT_H
#define GAMEMODULE_GAMETEAM_VIEW_FORMATIONCOMPONENT_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "SharedModule/GameTeam/UnitType.h"

class PetElementVo;

// Grid cells of pet heads: a framed slot of 86 x 100 with a highlight that selection never shows.
class PetListBaseCell : public Cell
{
public:
    static const float kWidth;
    static const float kHeight;

    virtual void initBaseCell(int nIndex);
    virtual void setPetCellIndex(int nIndex) { m_nPetCellIndex = nIndex; }
    virtual void showBgFrame(bool bShow);
    void selected() override {}
    void unselected() override;

    cocos2d::CCNode* getContentNode() const { return m_pContentNode; }
    cocos2d::CCNode* getHighlight() const { return m_pHighlight; }

protected:
    int m_nPetCellIndex = 0;
    cocos2d::CCNode* m_pBgFrame = nullptr;
    cocos2d::CCNode* m_pContentNode = nullptr;
    cocos2d::CCNode* m_pHighlight = nullptr;
    cocos2d::CCNode* m_pContainer = nullptr;
};

// A pet cell that knows the roster entry it shows.
class PetListInListCell : public PetListBaseCell
{
public:
    virtual void setPetEleVo(PetElementVo* pPet) { m_pPetEleVo = pPet; }

protected:
    PetElementVo* m_pPetEleVo = nullptr;
};

// The head of a unit of the player whose profile is viewed: its king (type 0) or a pet by server id
// (type 2). An id of 0 hides the cell. The setters do not redraw: the caller calls updateCellDetail.
class FriendPetIntListCell : public PetListInListCell
{
public:
    static FriendPetIntListCell* create(long long llTargetId, UnitType eType);
    void initBaseCell(int nIndex) override;
    // Empties the content, then shows the target's head, or hides the cell for id 0.
    void updateCellDetail();

    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }
    virtual int getIndex() const { return m_nIndex; }
    virtual void setIndex(int nIndex) { m_nIndex = nIndex; }

private:
    long long m_llTargetId = 0;
    UnitType m_eTargetType = kUnitPet;
    int m_nIndex = 0;
};

#endif
