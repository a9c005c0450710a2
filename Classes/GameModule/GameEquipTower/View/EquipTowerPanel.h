#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERPANEL_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class EquipTowerMainView;

// The equipment tower's window: its main view over the tower's two background halves. The view is made
// when the scene loads; opening the window asks for the friend list when it is still empty.
class EquipTowerPanel : public FramePanel
{
public:
    ~EquipTowerPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    void displayBg() override;
    const char* getModeuleName() override { return "EquipTowerTitle"; }

    EquipTowerMainView* getMainView() const { return m_pMainView; }
    // The tower's background: its two halves side by side, centred; the formation board shows it too.
    static cocos2d::CCNode* createTowerBackground();

private:
    EquipTowerMainView* m_pMainView = nullptr;
};

#endif
