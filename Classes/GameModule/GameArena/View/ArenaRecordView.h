#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENARECORDVIEW_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENARECORDVIEW_H

#include <vector>

#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "GameModule/GameArena/View/ArenaRecordCell.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "GameUI/Component/ListTableSource.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// Told that the player confirmed a revenge on an opponent of the records.
class IArenaRecord
{
public:
    virtual void IRevenge(long long llPlayerId, int nRank) = 0;

protected:
    ~IArenaRecord() = default;
};

// The player's recent arena fights, one row each in the server's order, with replay and revenge. The
// records live from setArenaFightData until the board leaves the stage; a tap outside closes it.
class ArenaRecordView : public FloatTouchBoard,
                        public cocos2d::extension::CCTableViewDelegateEx,
                        public IArenaAlertBoard
{
public:
    ~ArenaRecordView() override;

    // Null (logged) when a layout lacks a widget.
    static ArenaRecordView* create() { return createReleasedOnFailure(new ArenaRecordView()); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setArenaFightData(const std::vector<ArenaProtocol::ArenaFightLogVO>& records)
    {
        m_records.getItems() = records;
    }
    const std::vector<ArenaProtocol::ArenaFightLogVO>& getRecords() const { return m_records.getItems(); }

    // A confirmed revenge closes the board, then tells the listeners.
    void onArenaAlert(ArenaAlertBoard* pBoard, bool bConfirmed) override;

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    ArenaAlertBoard* getRevengeBoard() const { return m_pRevengeBoard; }

    NotifyContainer<IArenaRecord> m_recordContainer;

private:
    cocos2d::ui::Widget* m_pTablePanel = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    ArenaAlertBoard* m_pRevengeBoard = nullptr;
    ListTableSource<ArenaRecordCell, ArenaProtocol::ArenaFightLogVO> m_records;
};

#endif
