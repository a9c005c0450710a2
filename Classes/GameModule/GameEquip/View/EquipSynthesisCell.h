#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESISCELL_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESISCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"

class ExchangeVo;

// One recipe of the synthesis table: the icon of what it makes, a mark when it can be made now, and a
// light while it is the chosen one. A cell without a recipe fills the last line.
class EquipSynthesisCell : public Cell
{
public:
    static const int kCellSide = 110;

    CREATE_FUNC(EquipSynthesisCell);

    void initCell(ExchangeVo* pRecipe);
    void highlight();
    void unhighlight();

    ExchangeVo* getExchangeVo() const { return m_pRecipe; }
    bool isHighlighted() const;

private:
    // Borrowed from its table, which lives as long as the process.
    ExchangeVo* m_pRecipe = nullptr;
    cocos2d::CCNode* m_pHighlight = nullptr;
    cocos2d::CCNode* m_pCanMakeMark = nullptr;
};

#endif
