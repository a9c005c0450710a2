#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATVSCOMPARENA_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATVSCOMPARENA_H

#include <memory>

#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "GameUI/SharedViews/Formation/FormationEditorSource.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class FormatPlayerEnemyArea;
class FormationElementVo;

// The editor against another player's defence formation in the arena. The position id is the opponent's
// player id and the rank the opponent's rank as the player saw it; a rank that moved before the fight
// turns into a prompt and a new challenge at the new rank. The equipment-tower editor derives from it
// and keeps its touch handling.
class FormatVsCompArena : public SiteFormatComponent, public IArenaEditorEvents, public IArenaAlertBoard
{
public:
    FormatVsCompArena();
    ~FormatVsCompArena() override;
    static FormatVsCompArena* create() { return createKept(new FormatVsCompArena()); }

    // Arena fights cost no stamina.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool touchBeganAt(const cocos2d::CCPoint& point) override;
    void touchEndedAt(const cocos2d::CCPoint& point) override;
    void enemyAreaPlayAttackAction() override;
    void enemyAreaStopAttackAction() override;
    void onBtnFightClick() override;
    void initFormatEnemyArea() override;

    void onRespOtherFormat(const FormationProtocol::FormationInfoVO& info) override;
    void onRespDefenseFormat(const FormationProtocol::FormationInfoVO& info) override;
    void onArenaAlert(ArenaAlertBoard* pBoard, bool bConfirmed) override;
    void backFightArena(const int& nCode) override;

    FormatPlayerEnemyArea* getPlayerEnemyArea() const { return m_pPlayerEnemyArea; }

protected:
    // The opponent's units on the opponent grid and their power on the enemy power label.
    void showOpponent(const FormationProtocol::FormationInfoVO& info);

    FormatPlayerEnemyArea* m_pPlayerEnemyArea = nullptr;
    // What the opponent grid shows; it reads the record while drawing and the battle keeps its heads.
    std::shared_ptr<FormationElementVo> m_pOpponent;
};

#endif
