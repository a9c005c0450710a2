#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESIS_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPSYNTHESIS_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-ext.h"

class CCTabBarText;
class EquipSynthesisCell;
class ExchangeVo;
class GameResBar;
class SynthesisItemBox;
namespace cocos2d {
namespace ui {
class UIPageViewExt;
}
}  // namespace cocos2d

// The synthesis window: recipes of "ExchangeConfig" paged by kind and level in a grid, the chosen one's
// target, materials with what is held of them and its gold; the button makes it once. A success flies the
// materials into the target and plays the synthesis effects before the window shows the recipe again.
class EquipSynthesis : public FramePanel,
                       public CellViewDelegate,
                       public ITabBarEvent,
                       public CellViewDataSource,
                       public IUpdateEquipData
{
public:
    static const int kCellsPerLine = 3;
    // The tag of the target's icon in its frame.
    static const int kTargetIconTag = 100;

    EquipSynthesis();
    ~EquipSynthesis() override;

    void itemCellTouched(CellView* pView, Cell* pCell) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void backForge() override;
    virtual void onSynthesisChooseButton(int nIndex, unsigned char const* pData);
    // Opens the board that makes the box's recipe several times.
    virtual void onItemBoxSelected(SynthesisItemBox* pBox);

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onExit() override;
    void doEnable() override;
    void doDisable() override;
    void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type) override;

    void initButtons(CCWidgetLayer* pLayer);
    void onSynthesisButton(cocos2d::ui::Button* pButton);
    void onArrowButton(cocos2d::ui::Button* pButton);
    void onIconCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void onItemCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void pageViewEvent(cocos2d::CCObject* pSender, cocos2d::ui::PageViewEventType type);
    void onCloseButton(float fDelta);

    // Rebuilds the pages of the type, then the table.
    void setPageViewData(int nType);
    // The recipes of the current page into the table.
    void setTableViewData(int nType);
    // Takes the page shown, refills the table and sets which arrows can turn.
    void checkLeftRightBtn();
    void updateTragetData(ExchangeVo* pRecipe);
    void updateMaterial(ExchangeVo* pRecipe);
    void chearExchangBorad();
    // The chosen recipe; null when none is chosen.
    ExchangeVo* getSelectCellData() const;

    void playElementArm();
    void overArmEvent();
    void playTragetArm();
    void synthesisComplete(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType type,
                           const char* pszMovement);

    int getSynthesisType() const { return m_nSynthesisType; }
    int getPageIndex() const { return m_nPageIndex; }
    int getSelectCellIndex() const { return m_nSelectCellIndex; }
    int getGoldCost() const { return m_nGoldCost; }
    const std::vector<ExchangeVo*>& getRecipes() const { return m_recipes; }
    cocos2d::ui::UIPageViewExt* getPageView() const { return m_pPageView; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    CellView* getCellView() const { return m_pCellView; }
    cocos2d::CCArray* getMaterialIcons() const { return m_pMaterialIcons; }
    GameResBar* getResBar() const { return m_pResBar; }
    cocos2d::extension::CCArmature* getArmature(int nIndex) const { return m_armatures[nIndex]; }

private:
    void forgetSelectedCell();
    void setSelectedCell(EquipSynthesisCell* pCell);
    // Tabs, pages, table and arrows take touches again, or stop taking them while the effects play.
    void setBrowsingEnabled(bool bEnabled);
    void setArrowEnabled(cocos2d::ui::Button* pArrow, bool bEnabled);
    // What the board switches with its enabling: pages, table, target, materials and resource bar.
    void setScreenTouch(bool bEnabled);
    bool initWidget(cocos2d::ui::Widget* pRoot);
    void addPage(const std::string& strTitle);
    void colourGold();

    // Retained while chosen: the table drops its cells on every reload.
    EquipSynthesisCell* m_pSelectCell = nullptr;
    int m_nSelectCellIndex = -1;
    cocos2d::ui::UIPageViewExt* m_pPageView = nullptr;
    CCTabBarText* m_pTabBar = nullptr;
    CellView* m_pCellView = nullptr;
    cocos2d::ui::Widget* m_pPagePanel = nullptr;
    cocos2d::ui::Widget* m_pTablePanel = nullptr;
    cocos2d::ui::Widget* m_pResPanel = nullptr;
    cocos2d::ui::Button* m_pBtnLeft = nullptr;
    cocos2d::ui::Button* m_pBtnRight = nullptr;
    cocos2d::ui::Label* m_pEquipName = nullptr;
    cocos2d::ui::Widget* m_pEquipFrame = nullptr;
    cocos2d::ui::Widget* m_pElement_panel = nullptr;
    cocos2d::ui::Button* m_pBtn_sysnthesis = nullptr;
    cocos2d::ui::Label* m_pGoldLab = nullptr;
    cocos2d::ui::Label* m_pHintLab = nullptr;
    std::vector<ExchangeVo*> m_recipes;
    int m_nSynthesisType = 1;
    int m_nPageIndex = 0;
    cocos2d::CCArray* m_pMaterialIcons = nullptr;
    cocos2d::CCArray* m_pMaterialButtons = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::CCPoint m_leftPosition;
    cocos2d::CCPoint m_rightPosition;
    cocos2d::ui::Label* m_LabelNoEquip = nullptr;
    int m_nGoldCost = 0;
    // light, magic, stars
    cocos2d::extension::CCArmature* m_armatures[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pPanelAram = nullptr;
};

#endif
