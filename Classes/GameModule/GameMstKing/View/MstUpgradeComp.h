#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTUPGRADECOMP_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTUPGRADECOMP_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "UIWidget.h"
#include "cocos2d.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAlignNode;
class CCWidgetBoxSwitch;

// The quality-rise corner of the king's screen: the cost icons of the next quality, a glow on the rise
// button while the stones are there, and the normal and top-quality boxes. The rise itself is the
// quality board's.
class MstUpgradeComp : public cocos2d::CCObject
{
public:
    static const char* const kBoxNormal;
    static const char* const kBoxMax;

    MstUpgradeComp();
    ~MstUpgradeComp() override;
    static MstUpgradeComp* create() { return createAutoreleased(new MstUpgradeComp()); }

    virtual cocos2d::ui::Widget* getBoxRootUI() const { return m_pBoxRootUI; }
    virtual void setBoxRootUI(cocos2d::ui::Widget* pRoot) { m_pBoxRootUI = pRoot; }

    // False when "ButtonUpgrade" or "Panel_Item" is missing under the root.
    bool initComp();
    void checkMaterialEnough();
    void initCostItems(const std::string& strCostItems);
    void onItemCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);

    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }
    CCAlignNode* getCostRow() const { return m_pCostRow; }
    cocos2d::extension::CCArmature* getGlow() const { return m_pGlow; }

private:
    cocos2d::ui::Widget* m_pBoxRootUI = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    WIDGET_TABLE((Widget, m_pBoxBtnAni, "ButtonUpgrade"),
                 (Widget, m_pPanelItem, "Panel_Item"))

private:
    CCAlignNode* m_pCostRow = nullptr;
    cocos2d::extension::CCArmature* m_pGlow = nullptr;
};

#endif
