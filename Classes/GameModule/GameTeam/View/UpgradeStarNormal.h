#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARNORMAL_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARNORMAL_H

#include <string>

#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/View/ObtainDialogEvent.h"
#include "GameModule/GameTeam/View/UpgradeStarMax.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "UIWidget.h"

class ObtainDialog;

// The monster king's star-rise board below its top star: the star board with the next rise's cost, the
// rise button and where the stone comes from. The rise plays its effect once the server confirmed it and
// the new star arrived with the role's attributes; at the top star the board gives way to UpgradeStarMax.
class UpgradeStarNormal : public UpgradeStarMax,
                          public IMstKingServerNotify,
                          public IUpdateAttribute,
                          public IObtainDialogEvent
{
public:
    UpgradeStarNormal();
    ~UpgradeStarNormal() override;
    CREATE_FUNC(UpgradeStarNormal);
    bool init() override;
    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void playActionEndCallBack() override;

    void backUpgradeStarHero(const int& nResult) override;
    void updateAttribuite() override;
    void onObtainDialogClose() override;

    void onButton(cocos2d::ui::Button* pButton);
    // A tap on the stone: where it comes from, outside a guide.
    void onItemCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    // The cost of the next rise: a gold icon for a money text of two parts, the first goods of the items.
    void setMaterialData(const std::string& strCostItems, const std::string& strCostMoneys);
    // The button and its text by what the next rise lacks.
    void updateRiseState();
    bool checkUpgradeStarMax() const;

    cocos2d::ui::Button* getUpgradeButton() const { return m_Button_Upgrade; }
    cocos2d::ui::Label* getStateLabel() const { return m_pLabelText; }
    cocos2d::CCArray* getCostIcons() const { return m_pCostIcons; }
    ObtainDialog* getObtainDialog() const { return m_pObtainDialog; }
    // Rise effects played so far.
    int getRiseEffects() const { return m_nRiseEffects; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    // Plays the rise once a confirmed rise's star has arrived.
    void playConfirmedRise();
    void upgradeSuccess();
    void actionCallback();
    void armatureCallback(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                          const char* pszMovement);
    void starCountCompCallback();
    void delayTimeBlink();
    void trackData(const std::string& strCostItems);
    void listen(bool bListen);

    WIDGET_TABLE((Widget, m_PanelItems, "Panel_Item"),
                 (Button, m_Button_Upgrade, "Button_Upgrade"),
                 (Label, m_pLabelText, "Label_42"),
                 (Widget, m_pTiTle, "Image_72"))

private:
    cocos2d::CCArray* m_pCostButtons = nullptr;
    cocos2d::CCArray* m_pCostIcons = nullptr;
    cocos2d::extension::CCArmature* m_pFlight = nullptr;
    cocos2d::extension::CCArmature* m_pButtonGlow = nullptr;
    ObtainDialog* m_pObtainDialog = nullptr;
    std::string m_strCostItems;
    // A rise the server confirmed whose star has not arrived yet.
    bool m_bRiseConfirmed = false;
    bool m_bListening = false;
    int m_nRiseEffects = 0;
};

#endif
