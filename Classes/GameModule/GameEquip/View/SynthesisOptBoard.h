#ifndef GAMEMODULE_GAMEEQUIP_VIEW_SYNTHESISOPTBOARD_H
#define GAMEMODULE_GAMEEQUIP_VIEW_SYNTHESISOPTBOARD_H

#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreUI/UIBoard.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "cocos-fwd.h"

class CCAlignNode;
class CCWidgetLayer;
class ExchangeVo;

// Makes one recipe several times at once: the target, the materials needed for the chosen count and the
// gold. The count rises only while everything shown is covered, and the synthesis button takes touches
// only then; the count's buttons are greyed and take no touch while they cannot change it.
class SynthesisOptBoard : public UIBoard, public EquipProtocol::IMsgEvent, public IBackPackEvent
{
public:
    static SynthesisOptBoard* create();

    void setExchangeVo(ExchangeVo* pRecipe);
    ExchangeVo* getExchangeVo() const { return m_pRecipe; }

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onExit() override;
    void msgSendForge(const int& nResult) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;

    void initButtons(CCWidgetLayer* pLayer);
    void onButtonClose(cocos2d::ui::Button* pButton);
    void onButtonOpt(cocos2d::ui::Button* pButton);
    void onButtonAdd(cocos2d::ui::Button* pButton);
    void onButtonSub(cocos2d::ui::Button* pButton);
    // Shows the recipe for the count.
    void updateExchange();

    int getCount() const { return m_nCount; }
    bool getCanMake() const { return m_bCanMake; }
    cocos2d::ui::Label* getNumLabel() const { return m_pLabelNum; }
    cocos2d::ui::Button* getAddButton() const { return m_pButtonAdd; }
    cocos2d::ui::Button* getSubButton() const { return m_pButtonSub; }
    CCAlignNode* getMaterialRow() const { return m_pMaterialRow; }

private:
    ExchangeVo* m_pRecipe = nullptr;
    cocos2d::ui::Button* m_pButtonSynthsis = nullptr;
    cocos2d::ui::Button* m_pButtonAdd = nullptr;
    cocos2d::ui::Button* m_pButtonSub = nullptr;
    cocos2d::ui::Label* m_pLabelItemName = nullptr;
    cocos2d::ui::Widget* m_pWidgetPosGoodsIcon = nullptr;
    cocos2d::ui::Widget* m_pWidgetPosReSource = nullptr;
    cocos2d::ui::Widget* m_pWidgetChooseBox = nullptr;
    cocos2d::ui::Label* m_pLabelOptName = nullptr;
    cocos2d::ui::Label* m_pLabelCostGold = nullptr;
    cocos2d::ui::Label* m_pLabelNum = nullptr;
    cocos2d::CCNode* m_pTargetHolder = nullptr;
    CCAlignNode* m_pMaterialRow = nullptr;
    int m_nCount = 1;
    bool m_bCanMake = false;
    bool m_bListening = false;
};

#endif
