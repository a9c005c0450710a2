#ifndef GAMEMODULE_GAMELOGIN_VIEW_SERVERLISTVIEW_H
#define GAMEMODULE_GAMELOGIN_VIEW_SERVERLISTVIEW_H

#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameLogin/View/AreaLabels.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

class LoginModel;

// Told which area the player chose in the server list.
class IOnClickServer
{
public:
    virtual ~IOnClickServer() {}
    virtual void selectServer(LoginModel* pArea) = 0;
};

// The areas in two columns under the area chosen last, with the resource version. An area under
// maintenance cannot be chosen. The client knows one area, number 1, which is hot.
class ServerListView : public CCAutoUILayer, public CellViewDelegate, public CellViewDataSource
{
public:
    static const char* const kLayoutFile;

    ServerListView();
    ~ServerListView() override;

    // False when the layout lacks a widget the view needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void setTouchEnable(bool bEnable);

    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;
    void itemCellTouched(CellView* pView, Cell* pCell) override;

    // Shows the area in the last-login panel; null empties it. The area is not kept.
    void setLastLoginVo(LoginModel* pArea);

    NotifyContainer<IOnClickServer> m_clickServerEvents;

    CellView* getCellView() const { return m_pCellView; }
    const AreaLabels& getLastAreaLabels() const { return m_lastLabels; }
    const std::vector<LoginModel*>& getAreas() const { return m_areas; }

private:
    cocos2d::ui::Widget* m_PanelTableBox = nullptr;
    cocos2d::ui::Widget* m_pPanelLastLogin = nullptr;
    AreaLabels m_lastLabels;
    cocos2d::ui::Label* m_pLab_versions = nullptr;
    CellView* m_pCellView = nullptr;
    std::vector<LoginModel*> m_areas;
};

#endif
