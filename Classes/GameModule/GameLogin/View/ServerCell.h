#ifndef GAMEMODULE_GAMELOGIN_VIEW_SERVERCELL_H
#define GAMEMODULE_GAMELOGIN_VIEW_SERVERCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameLogin/View/AreaLabels.h"

class CCWidgetLayer;
class LoginModel;

// One area of the server list: its number, name and state, marked when it is the area chosen last.
class ServerCell : public Cell
{
public:
    static const char* const kLayoutFile;
    static const cocos2d::CCSize kCellSize;

    // False when the layout lacks a widget the cell needs.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Not kept: the list keeps its areas alive.
    void setServerData(LoginModel* pArea);
    LoginModel* getServerData() const { return m_pArea; }
    cocos2d::ui::Widget* getSelectedImage() const { return m_pSelected; }
    const AreaLabels& getAreaLabels() const { return m_labels; }

private:
    LoginModel* m_pArea = nullptr;
    CCWidgetLayer* m_pLayer = nullptr;
    AreaLabels m_labels;
    cocos2d::ui::Widget* m_pSelected = nullptr;
};

#endif
