#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALMAINVIEW_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALMAINVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class GameResBar;
class PanelNpcView;

// The content of the talent panel: the player's gold, the guide figure and the four talent rows of the
// owner the talent manager holds (the monster king or a recruited pet). The rows are drawn again on
// every pet or player-attribute update while the view is on screen.
class PotentialMainView : public CCAutoUILayer,
                          public cocos2d::extension::CCTableViewDelegateEx,
                          public cocos2d::extension::CCTableViewDataSourceEx,
                          public IUpdatePetAttribuite,
                          public IUpdateAttribute
{
public:
    static constexpr int kRowCount = 4;
    static constexpr int kNpcPanelId = 14;

    PotentialMainView();
    // Null when the layout lacks one of its boxes.
    CREATE_FUNC(PotentialMainView);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void scrollViewDidScroll(CCScrollViewEx* view) override;
    void scrollViewDidZoom(CCScrollViewEx* view) override;
    // Its rows take their own touches: the list's touch of a row is left unheard.
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* table) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* table,
                                                          unsigned int idx) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* table) override;
    void updatePetAttribute() override;
    void updateAttribuite() override;

    // The owner of the talents the talent manager's unit id names: the current king's id, the table id of
    // the recruited pet of that server id (which becomes the manager's pet), or 0 for neither.
    int getClientDataPetId();
    int getOwnerId() const { return m_nOwnerId; }

    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    PanelNpcView* getNpcView() const { return m_pNpcView; }

protected:
    void reloadRows();

    WIDGET_TABLE((Widget, m_pBoxRes, "box_spaceman_respanel"),
                 (Widget, m_pBoxNpc, "Panel_NPC"),
                 (Widget, m_pSkillBox, "Box_Potenial"))
    cocos2d::extension::CCTableViewEx* m_pTableView;
    PanelNpcView* m_pNpcView;
    int m_nOwnerId;
};

#endif
