#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENARECORDCELL_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENARECORDCELL_H

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class ArenaAlertBoard;
class CCWidgetLayer;

// A row of the arena's fight records: won or lost, the rank's move and the rank, a sentence naming the
// opponent, a replay button and, for a lost fight, a revenge button that asks through the board's
// confirmation.
class ArenaRecordCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const int kWidth = 700;
    static const int kHeight = 90;

    // Null (logged) when the row's layout lacks a widget.
    static ArenaRecordCell* create() { return createReleasedOnFailure(new ArenaRecordCell()); }
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void setRecordData(const ArenaProtocol::ArenaFightLogVO& record);
    void setRevengeBoard(ArenaAlertBoard* pBoard) { m_pRevengeBoard = pBoard; }
    void setFightId(long long llFightId) { m_record.fightId = llFightId; }
    long long getFightId() const { return m_record.fightId; }

    // Watches the recorded battle again.
    void replayCallback(cocos2d::ui::Button* pButton);
    void revengeCallback(cocos2d::ui::Button* pButton);

    // The sentence's key for the side flag and the result.
    static const char* sentenceKey(int nSideFlag, int nWin);

    CCWidgetLayer* getWidgetLayer() const { return m_pLayer; }
    // The sentence as shown, before its markup was laid out.
    const std::string& getSentence() const { return m_strSentence; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pImageWin = nullptr;
    cocos2d::ui::Widget* m_pImageLost = nullptr;
    cocos2d::ui::Widget* m_pImageUp = nullptr;
    cocos2d::ui::Widget* m_pImageDown = nullptr;
    cocos2d::ui::Label* m_pRankingLabel = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Button* m_pButtonRevenge = nullptr;
    ArenaAlertBoard* m_pRevengeBoard = nullptr;
    ArenaProtocol::ArenaFightLogVO m_record;
    CCSymbolParser m_parser;
    std::string m_strSentence;
};

#endif
