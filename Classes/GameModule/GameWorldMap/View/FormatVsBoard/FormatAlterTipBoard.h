#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATALTERTIPBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATALTERTIPBOARD_H

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "SharedModule/GameWorldMap/EnemyFormationTip.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/EditorHostPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class FormatVsTimeDungeon;

// The enemy-formation pop-up (see IEnemyFormationTip); every opening builds the resource bar and the
// editor anew from its type and values and asks for the opponent.
class FormatAlterTipBoard : public EditorHostPanel<SiteFormatComponent>,
                            public IGameFormationEvent,
                            public IEnemyFormationTip
{
public:
    FormatAlterTipBoard();
    ~FormatAlterTipBoard() override;

    bool init() override;
    void initPanel() override;
    void initShowStyle() override;
    void onOpen() override;

    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    // The opponent's formation, handed to the editor of the arena and friend fights.
    void onRespOtherFormat(const FormationProtocol::FormationInfoVO& info) override;
    void onRespDefenseFormat(const FormationProtocol::FormationInfoVO& info) override;

    virtual int getFormatType() const { return m_nFormatType; }
    void setFormatType(int nType) override { m_nFormatType = nType; }
    virtual long long getTargetId() const { return m_llTargetId; }
    void setTargetId(long long llTargetId) override { m_llTargetId = llTargetId; }
    virtual int getRank() const { return m_nRank; }
    void setRank(int nRank) override { m_nRank = nRank; }
    virtual int getDamageRate() const { return m_nDamageRate; }
    void setDamageRate(int nRate) override { m_nDamageRate = nRate; }
    virtual int getMstBaseId() const { return m_nMstBaseId; }
    void setMstBaseId(int nMonsterId) override { m_nMstBaseId = nMonsterId; }
    virtual const GoldMstProtocol::EvilMstVO& getFightEvilMstVo() const { return m_evilMst; }
    void setFightEvilMstVo(const GoldMstProtocol::EvilMstVO& evilMst) override { m_evilMst = evilMst; }

    void open() override;

private:
    // The editor of the board's type, made and set up for its target.
    SiteFormatComponent* makeEditor();
    void fillTarget();
    // The dungeon stage's monsters and stamina cost; an unknown stage leaves the enemy grid empty.
    void fillDungeonStage(FormatVsTimeDungeon* pEditor);

    int m_nFormatType = kFormatAlterArena;
    long long m_llTargetId = 0;
    int m_nRank = 0;
    int m_nDamageRate = 0;
    int m_nMstBaseId = 0;
    GoldMstProtocol::EvilMstVO m_evilMst;
    WIDGET_TABLE((Widget, m_pBoxResChallenge, "box_res_challenge"),
                 (Widget, m_pBoxContentParent, "box_content_parent"),
                 (Widget, m_pLabelNumChapter, "lb_num_chapter"),
                 (Widget, m_pLabelNumSite, "lb_num_site"),
                 (Widget, m_pImgNumStick, "img_num_stick"))
};

#endif
