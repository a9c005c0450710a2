#ifndef GAMEMODULE_GAMEMAINUI_VIEW_MAINUIPANEL_H
#define GAMEMODULE_GAMEMAINUI_VIEW_MAINUIPANEL_H

#include <map>
#include <vector>

#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "GameUI/CommonUI/AudioFramePanel.h"
#include "GameUI/RichText/CCLinker.h"

class EquipMo;
class ItemMo;
class MainUIView;

// The board that carries the home screen, the first board of the main scene. It makes the home screen
// view when the scene loads and adds what outlives the view: the background and music, the shared number
// and star animations, a one-frame touch lock with the new-system check each time the home screen comes
// back on top, the links of the chat line and the goods they showed, and three marks other modules set.
class MainUIPanel : public AudioFramePanel, public ILinkerEvent, public IBackServeEvent, public IHomeScreen
{
public:
    MainUIPanel();
    ~MainUIPanel() override;

    virtual void onLinkNodeHitd(CCLinkNode* pNode) override;
    virtual void backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>& equips) override;
    virtual void backQueryItemUpdate(const std::vector<ItemProtocol::ItemVO>& items) override;
    // Set by the modules whose changes alter the home screen's hero figures; the view clears it.
    virtual bool getModelListChanged() const { return m_bModelListChanged; }
    void setModelListChanged(bool bChanged) override { m_bModelListChanged = bChanged; }
    virtual int getBackPackCount() const { return m_nBackPackCount; }
    virtual void setBackPackCount(int nCount) { m_nBackPackCount = nCount; }
    // True while the home screen is the enabled top board of the main scene.
    virtual bool getIsMainUI() const { return m_bIsMainUI; }
    virtual void setIsMainUI(bool bMainUI) { m_bIsMainUI = bMainUI; }

    void onEnter() override;
    void onExit() override;
    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void onActive() override;
    void initSingleton() override;
    void initShowStyle() override;
    void displayBg() override;

    CCLinker* getLinker() const override { return m_pLinker; }
    Goods* keptGoods(int nKind, long long llId) const override;
    std::map<long long, EquipMo*> getEquipMap() const { return m_equipMap; }
    cocos2d::CCPoint getPointByPosOrder(int nPosOrder) override;
    void playGuider();

    MainUIView* getMainView() const { return m_pMainView; }
    const CountLock& getEntryLock() const { return m_entryLock; }

protected:
    // The home screen view of one scene load; null when it cannot be built.
    virtual MainUIView* createMainView();

private:
    void delayCallback(float dt);
    int musicId();

    bool m_bModelListChanged = true;
    int m_nBackPackCount = 0;
    bool m_bIsMainUI = true;
    MainUIView* m_pMainView = nullptr;
    CCLinker* m_pLinker = nullptr;
    std::map<long long, EquipMo*> m_equipMap;
    std::map<long long, ItemMo*> m_itemMap;
    CountLock m_entryLock;
};

#endif
