#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTABCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTABCOMP_H

#include <functional>
#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

class CCWidgetBoxSwitch;
class EquipCtrlUpgradeDataSource;
class EquipMo;
class IBackPackEvent;
class IAlertBoard;
class IRectTouchCheckEvent;
class NodeTouchCheck;

// A tab of the enhancement window: the layer of its own layout, taking touches only while it is the tab
// shown. The window resets every tab when the player changes tabs and primes the one chosen. The pieces
// the four tabs share (lookups, the list, the box switches, the question, the attribute rows, the costs and
// the armatures) live here.
class EquipCtrlTabComp : public CCWidgetLayer
{
public:
    ~EquipCtrlTabComp() override;

    bool isTabEnabled() const { return m_bTabEnabled; }
    // How often the window reset the tab and primed it.
    int getResetCount() const { return m_nResetCount; }
    int getPrimeCount() const { return m_nPrimeCount; }

    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    NodeTouchCheck* getTouchCheck() const { return m_pTouchCheck; }

    // The attribute rows a preview has at most.
    static constexpr int kAttrBars = 4;
    // Where the parts of an attribute row stand.
    static constexpr float kAttrOffsets[5] = {0, 30, 230, 300, 325};

    // Fills the rows with the piece's attributes in key order, each with its gain from the base value;
    // attributes beyond the rows are not shown.
    static void fillAttrBars(cocos2d::ui::Widget* const (&bars)[kAttrBars], EquipMo* pPiece,
                             const std::function<int(int nBase)>& gain);
    // The cost of a resource at the box's centre, white when held, else red.
    static void showResourceCost(cocos2d::ui::Widget* pBox, int nRewardType, int nNeed, long long llHeld);
    // "n/limit", green when n reaches the limit, else red.
    static void showSelectCount(cocos2d::ui::Label* pLabel, int nCount, int nLimit);
    // Empties the box and puts the node at its centre.
    static void placeAtCentre(cocos2d::ui::Widget* pBox, cocos2d::CCNode* pNode);
    // The shared question with Cancel and OK; the answer goes to the delegate.
    static void openConfirmAlert(IAlertBoard* pDelegate, const char* pszTextKey);
    // The player's role's value of the attribute; 0 before the role is known.
    static long long roleValue(int nKey);
    static const char* text(const char* pszKey);
    static std::string textWith(const char* pszKey, int nValue);
    // Shows the armature and plays its first movement; stops and hides it.
    static void playArmature(cocos2d::extension::CCArmature* pArmature);
    static void stopArmature(cocos2d::extension::CCArmature* pArmature);

protected:
    template <class Tab>
    static Tab* createTab(const char* pszLayout)
    {
        Tab* pTab = new Tab();
        if (!pTab->initWidgetLayer(pszLayout, nullptr, nullptr) || !static_cast<EquipCtrlTabComp*>(pTab)->initTab()) {
            pTab->release();
            return nullptr;
        }
        pTab->autorelease();
        pTab->setTabEnabled(false);
        return pTab;
    }
    // Finds the tab's widgets and builds its parts; false (logged) when the layout lacks one.
    virtual bool initTab() { return true; }

    void setTabEnabled(bool bEnabled);
    void noteReset() { ++m_nResetCount; }
    void notePrimed() { ++m_nPrimeCount; }

    // The table of the data source in the box, top-down, this tab its delegate.
    void createTableView(cocos2d::ui::Widget* pBox, cocos2d::extension::CCTableViewDataSourceEx* pSource,
                         cocos2d::extension::CCTableViewDelegateEx* pDelegate);
    void createTouchCheck(cocos2d::ui::Widget* pBox, IRectTouchCheckEvent* pDelegate);
    // A switch of two boxes, kept by the tab, switched to the first or the second.
    CCWidgetBoxSwitch* createSwitch(const char* pszFirst, const char* pszSecond, bool bFirstShown);
    // A hidden armature at the box's centre, its movement events to the selector.
    cocos2d::extension::CCArmature* addArmature(cocos2d::ui::Widget* pBox, const char* pszName,
                                                cocos2d::extension::SEL_MovementEventCallFunc selector = nullptr);
    // Rebuilds the list and switches in the table, or its empty box; a list without a chosen row chooses
    // its first. False for an empty list, whose chosen row is none.
    bool rebuildList(EquipCtrlUpgradeDataSource& source, CCWidgetBoxSwitch* pTableSwitch);
    // Makes the piece's row the chosen one and redraws the rows chosen before and now.
    void chooseRow(EquipCtrlUpgradeDataSource& source, EquipMo* pPiece);
    // Starts or stops hearing of the backpack's and the worn equipment's changes.
    static void listenToPackages(IBackPackEvent* pListener, bool bListen);
    // Holds the piece retained in the slot, releasing the one held before.
    static void holdPiece(EquipMo*& pSlot, EquipMo* pPiece);
    // The table's, the touch check's and the layer's touches.
    void setTouchesEnabled(bool bEnabled);
    // A touch that began and ended inside the detail box with both points on the widget.
    bool tapHits(cocos2d::ui::Widget* pWidget, const cocos2d::CCPoint& end) const;
    void noteTouchBegan(bool bInside, const cocos2d::CCPoint& location);
    void clearTouch();
    bool touchBeganInside() const { return m_bTouchBeganInside; }

    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;

private:
    std::vector<CCWidgetBoxSwitch*> m_switches;
    bool m_bTabEnabled = false;
    int m_nResetCount = 0;
    int m_nPrimeCount = 0;
    bool m_bTouchBeganInside = false;
    cocos2d::CCPoint m_touchStart;
};

#endif
