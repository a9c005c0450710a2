/*
 * Asks the player to confirm a cost and acts on the answer. The cost type decides the layout, the
 * balance compared and where a player who is short is sent, so it has to be set before initPanel
 * loads the layout; pushFor follows that order.
 */
#include "GameModule/GameShop/View/CrystalCostTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CrystalCostTipBoard::~CrystalCostTipBoard()
{
    CC_SAFE_RELEASE(m_pConfirmCallBack);
}

bool CrystalCostTipBoard::init()
{
    return cocos2d::CCNode::init();
}

CrystalCostTipBoard* CrystalCostTipBoard::pushFor(int nCostType, int nCost, cocos2d::CCCallFunc* pCallFunc)
{
    CrystalCostTipBoard* pBoard = new CrystalCostTipBoard();
    pBoard->init();
    // The creating reference goes to the pool, so a caller that keeps the returned pointer for
    // later must retain it.
    pBoard->autorelease();
    pBoard->setConfirmCallBack(pCallFunc);
    pBoard->setCostType(nCostType);
    pBoard->setCrystalCost(nCost);
    pBoard->initPanel();
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    return pBoard;
}

void CrystalCostTipBoard::setConfirmCallBack(cocos2d::CCCallFunc* pCallFunc)
{
    // Retaining first keeps the action alive when the same one is set again; releasing first could
    // destroy it.
    CC_SAFE_RETAIN(pCallFunc);
    CC_SAFE_RELEASE(m_pConfirmCallBack);
    m_pConfirmCallBack = pCallFunc;
}

std::string CrystalCostTipBoard::layoutName() const
{
    // Every type other than crystal is treated as gold, here and in onUIButton.
    return m_nCostType == kCostCrystal ? "Shop/CrystalCostTipBoard" : "Shop/MoneyCostTipBoard";
}

void CrystalCostTipBoard::bindLayout(Widget* pRoot)
{
    bindWidgetTable(pRoot);
}

void CrystalCostTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (m_nCostType == kCostCrystal && m_pBtnConfirm)
        m_pBtnConfirm->setTitleText(Singleton<LocalString>::instance()->getStringByKey("0_GoCharge"));
}

void CrystalCostTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // Kept for this call: closing lets the board stack go of it.
    retain();
    close();
    if (std::string(pButton->getName()) == "btn_confirm") {
        RoleManager* pRole = Singleton<RoleManager>::instance();
        // Read when the button is pressed, so what was gained while the board was up counts.
        // Owning exactly the cost is enough: 100 against 100 runs the action.
        const int nOwned = m_nCostType == kCostCrystal ? pRole->getCrystalNum() : pRole->getGoldNum();
        if (nOwned >= m_nCrystalCost) {
            if (m_pConfirmCallBack) m_pConfirmCallBack->execute();
        } else if (m_nCostType == kCostCrystal) {
            Singleton<ChargePanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                                Push::kLoadNextFrame);
        } else {
            Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(kResBuyGold);
        }
    }
    // This may be the last reference, so no member may be used after it.
    release();
}
