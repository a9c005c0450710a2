#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_ROLEUPGRADESTATECOMP_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_ROLEUPGRADESTATECOMP_H

#include <string>

#include "UIWidget.h"
#include "cocos2d.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAlignNode;
class CCWidgetBoxSwitch;
class GameLoadingBar;

// The quality-rise state of the unit a hero sheet shows, drawn into the sheet's box "box_upgrade": the
// normal box with the stones the rise costs (held over needed, with a bar) or the box of the top
// quality, and a glow on the rise button while the rise can be paid. It sends nothing: the sheet binds
// the button.
class RoleUpgradeStateComp : public cocos2d::CCObject
{
public:
    static const char* const kGlowArmatureFile;

    RoleUpgradeStateComp();
    ~RoleUpgradeStateComp() override;
    static RoleUpgradeStateComp* create() { return createAutoreleased(new RoleUpgradeStateComp()); }

    // Finds its widgets under the box root; false, logged, when the layout lacks one.
    virtual bool initComp();
    virtual cocos2d::ui::Layout* getBoxRootUI() const { return m_pBoxRootUI; }
    virtual void setBoxRootUI(cocos2d::ui::Layout* pRoot) { m_pBoxRootUI = pRoot; }
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }

    void switchToNormalState();
    void switchToMaxState();
    // Both boxes and the rise button hidden: screens that offer no rise.
    void hideAllState();
    // The glow, then the costs, for the target as it is now.
    void checkMaterialEnough();
    // Draws the cost entries ("itemId_count" joined by "|").
    void initCostItems(const std::string& strCosts);
    // A tap on a cost icon opens the item's card once the touch ends on it.
    void onItemCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);

    GameLoadingBar* getProgressBar() const { return m_pProgressBar; }
    cocos2d::extension::CCArmature* getGlowArmature() const { return m_pArmature; }
    CCAlignNode* getCostRow() const { return m_pCostRow; }
    CCWidgetBoxSwitch* getStateSwitch() const { return m_pStateSwitch; }

private:
    // The grow row's cost text of the target; "" when it has no row.
    std::string costTextOfTarget() const;
    bool canUpgradeTarget() const;

    cocos2d::ui::Layout* m_pBoxRootUI = nullptr;
    long long m_llTargetId = 0;
    UnitType m_eTargetType = kUnitRole;
    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxProgressBar = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelStonePercent = nullptr;
    GameLoadingBar* m_pProgressBar = nullptr;
    cocos2d::ui::Widget* m_pImgStone = nullptr;
    cocos2d::ui::Widget* m_pBoxBtnAni = nullptr;
    cocos2d::extension::CCArmature* m_pArmature = nullptr;
    cocos2d::ui::Widget* m_pPanelItem = nullptr;
    CCAlignNode* m_pCostRow = nullptr;
};

#endif
