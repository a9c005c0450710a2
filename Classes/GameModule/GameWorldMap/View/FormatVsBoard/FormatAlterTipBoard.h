#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATALTERTIPBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATALTERTIPBOARD_H

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/EditorHostPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class FormatVsTimeDungeon;

// Which editor the enemy-formation pop-up hosts; any other value hosts the plain stage editor.
enum EnumFormatAlterType
{
    kFormatAlterArena = 0,
    kFormatAlterFriend = 1,
    kFormatAlterGoldMst = 2,
    kFormatAlterTimeDungeon = 3,
};

// The pop-up that shows an enemy formation with the editor of its kind of fight. Its opener keeps one
// board, sets the type, target and the type's values, and pushes it; every opening builds the resource
// bar and the editor anew from them and asks for the opponent.
class FormatAlterTipBoard : public EditorHostPanel<SiteFormatComponent>, public IGameFormationEvent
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
    virtual void setFormatType(int nType) { m_nFormatType = nType; }
    // The opponent's player id (arena, friend) or the dungeon stage id (time dungeon); 0 asks for nothing.
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual int getRank() const { return m_nRank; }
    virtual void setRank(int nRank) { m_nRank = nRank; }
    virtual int getDamageRate() const { return m_nDamageRate; }
    virtual void setDamageRate(int nRate) { m_nDamageRate = nRate; }
    virtual int getMstBaseId() const { return m_nMstBaseId; }
    virtual void setMstBaseId(int nMonsterId) { m_nMstBaseId = nMonsterId; }
    virtual const GoldMstProtocol::EvilMstVO& getFightEvilMstVo() const { return m_evilMst; }
    virtual void setFightEvilMstVo(const GoldMstProtocol::EvilMstVO& evilMst) { m_evilMst = evilMst; }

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
