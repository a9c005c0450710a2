#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATVIEW_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATVIEW_H

#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameArena/View/DefenseFormatComponent.h"
#include "GameUI/CommonUI/EditorHostPanel.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The arena defence board: the defence editor framed with the honour and a resource bar. The return
// button asks before leaving unsaved changes and offers to save them; the cross button leaves at once
// and keeps the changes marked for the next opening.
class DefenseFormatView : public EditorHostPanel<DefenseFormatComponent>,
                          public IArenaAlertBoard,
                          public IGameFormationEvent,
                          public IUpdateAttribute
{
public:
    // Null (logged) when a layout lacks a widget.
    static DefenseFormatView* create() { return createReleasedOnFailure(new DefenseFormatView()); }
    bool init() override;
    void initPanel() override;
    void initShowStyle() override;
    void onOpen() override;
    void onClose() override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    void onCrossButton(cocos2d::CCObject* pSender) override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onArenaAlert(ArenaAlertBoard* pBoard, bool bConfirmed) override;
    void onSaveDefenseFormat(const int& nResult) override;
    void updateAttribuite() override;

private:
    bool m_bBuilt = false;
    cocos2d::ui::Widget* m_pBoxResPanel = nullptr;
    cocos2d::ui::Widget* m_pBoxContentParent = nullptr;
    cocos2d::ui::Label* m_pLabelHonor = nullptr;
};

#endif
