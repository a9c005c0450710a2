#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_MONSTERCELL_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_MONSTERCELL_H

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class MonsterItem;

// The evil-monster list's cell: one row, 9 points above the cell's foot.
class MonsterCell : public cocos2d::extension::CCTableViewCell
{
public:
    static MonsterCell* create() { return createReleasedOnFailure(new MonsterCell()); }
    bool init() override;

    void setEvilMstVo(const GoldMstProtocol::EvilMstVO& record);
    void touchCell();
    // Null when the row's layout could not be read.
    MonsterItem* getItem() const { return m_pItem; }

private:
    MonsterItem* m_pItem = nullptr;
    GoldMstProtocol::EvilMstVO m_record;
};

#endif
