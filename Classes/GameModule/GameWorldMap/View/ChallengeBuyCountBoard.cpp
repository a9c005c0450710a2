/*
 * Shows the price of the next reset of the selected stage and sends the purchase once it is
 * confirmed. Opening reads the selected element and the hero's VIP level, fills the labels and
 * leaves the purchase's number and cost with MapManager. When the server accepts, MapManager
 * raises the element's reset count, so the next opening prices one step further.
 */
#include "GameModule/GameWorldMap/View/ChallengeBuyCountBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameLuaExport/LuaExpActuator.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void ChallengeBuyCountBoard::initSingleton()
{
    CCNode::init();
    TipPanel::initSingleton();
}

void ChallengeBuyCountBoard::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCWidgetLayer::create(("Map/BuyExtraCountBoard" + ejExtension).c_str(), this,
                                     initbuttoneventselector(ChallengeBuyCountBoard::initButtonEvents));
    getContentLayer()->addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
}

void ChallengeBuyCountBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(ChallengeBuyCountBoard::onUIButton));
    pLayer->registerButtonEvent("btn_confirm", this, uibuttoneventselector(ChallengeBuyCountBoard::onUIButton));
}

int ChallengeBuyCountBoard::evalResetCost(const std::string& strFormula, int nBought)
{
    LuaExpActuator* pActuator = LuaExpActuator::create();
    // Parameter 1 is the formula's n1. A formula "50+n1*50" with 2 resets bought gives 150; the
    // cast below drops any fraction.
    pActuator->setIntParamter(1, nBought);
    return static_cast<int>(pActuator->execExpressResult(strFormula.c_str(), true));
}

void ChallengeBuyCountBoard::onOpen()
{
    TipPanel::onOpen();
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionElementVo* pElement = pMap->getSelectPositonElement();
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    const int nBought = pElement ? pElement->m_nResetCount : 0;
    VipConfigVo* pVip =
        findVipConfig(Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel));
    // A VIP level without a record allows no resets, so the label reads "0/0" when none were
    // bought.
    const int nLimit = pVip ? pVip->getMapFightResetCnt() : 0;
    const int nCost = pStage ? evalResetCost(pStage->getResetCost(), nBought) : 0;
    if (m_pLabelCrystalCost) m_pLabelCrystalCost->setText(Utils::convertToString(nCost));
    if (m_pLabelBoughtCount)
        m_pLabelBoughtCount->setText(Singleton<LocalString>::instance()->replaceString(
            "6_resetTimeDesc", Utils::convertToString(nBought) + "/" + Utils::convertToString(nLimit)));
    // The number of the purchase on offer, not of those made: with 1 bought this stores 2, next to
    // the price of that second reset.
    pMap->setResetCount(nBought + 1);
    pMap->setResetCost(nCost);
}

void ChallengeBuyCountBoard::onUIButton(Button* pButton)
{
    const std::string strName = pButton ? pButton->getName() : "";
    if (strName == "btn_confirm") {
        MapManager* pMap = Singleton<MapManager>::instance();
        if (PositionVo* pStage = pMap->getSelectPositon()) {
            // The stage is noted with MapManager before the request goes out, as the reply does
            // not name it.
            pMap->setResetPositionId(pStage->getId());
            pMap->reqSendResetChallengeTime(pStage->getId());
        }
    }
    // Reached by both buttons and without waiting for the server; a refusal shows up as a tip from
    // MapManager. A null button has an empty name and just closes the board.
    close();
}
