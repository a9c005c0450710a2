/*
 * Offers one purchase of stamina or energy for crystals, or the way to the charge board when the
 * VIP level allows no more stamina purchases. The purchase number comes from the login manager,
 * the price from the crystal cost table and the amount from a formula. onOpen fills the labels,
 * and a confirm works the offer out again before sending the request. m_pBoxSwitch doubles as the
 * sign that the layout is complete, so it is tested before the widgets are used.
 */
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/FormulaNumber.h"
#include "GameModule/GameLogin/CrystalCostModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "MainUI/BuyTiliTipBoard.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kCanBuyBox = "box_can_buy";
const char* const kCannotBuyBox = "box_cannot_buy";
const int kStaminaFormula = 10007;
const int kEnergyFormula = 10009;

struct BuyTypeLook
{
    const char* pszTitle;
    const char* pszIcon;
    int nAmountFormula;
};

const BuyTypeLook kStaminaLook = {"23_buyTiliTitle", "icon_res_tili_small.png", kStaminaFormula};
const BuyTypeLook kEnergyLook = {"23_buyZhanyiTitle", "icon_res_zhyi_small.png", kEnergyFormula};

// Any type other than stamina gets the energy look.
const BuyTypeLook& lookOf(int nBuyType)
{
    return nBuyType == kResBuyStamina ? kStaminaLook : kEnergyLook;
}

// A VIP level without a row gives 0, so even the first stamina purchase is refused and the board
// shows its cannot-buy side.
int staminaLimit()
{
    const int nVipLevel = Singleton<RoleManager>::instance()->getVipLevel();
    VipConfigVo* pVip = findVipConfig(nVipLevel);
    if (!pVip) {
        CCLog("BuyTiliTipBoard: no VIP row of level %d; no stamina purchase allowed", nVipLevel);
        return 0;
    }
    return pVip->getBuyConsAdd();
}

const char* text(const char* pszKey)
{
    return (*Singleton<LocalString>::instance())[pszKey];
}

}  // namespace

BuyTiliTipBoard::BuyTiliTipBoard() = default;

BuyTiliTipBoard::~BuyTiliTipBoard()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

// The box switch is made last in initPanel, and only when all the required widgets were found, so
// its presence stands for a complete layout.
bool BuyTiliTipBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return m_pBoxSwitch != nullptr;
}

void BuyTiliTipBoard::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(BuyTiliTipBoard::initButtonEvents));
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
    Widget* pCanBuyBox = nullptr;
    Widget* pCannotBuyBox = nullptr;
    const bool bAll = bindWidgets(pRoot, {{"lb_bought_count", m_pLabelBoughtCount},
                                          {"lb_crystal_cost", m_pLabelCrystalCost},
                                          {"lb_tili_count", m_pLabelTiliCount},
                                          {"lb_board_title", m_pLabelBoardTitle},
                                          {"img_buy_type", m_pImgBuyType},
                                          {"btn_confirm", m_pBtnConfirm},
                                          {kCanBuyBox, pCanBuyBox},
                                          {kCannotBuyBox, pCannotBuyBox}});
    // Not needed for the board to work.
    bindWidgets(pRoot, {{"btn_cancel", m_pBtnCancel}});
    // The board stays without its box switch, which marks it as not usable.
    if (!bAll) return;
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kCanBuyBox, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kCannotBuyBox, pRoot);
}

void BuyTiliTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(BuyTiliTipBoard::onUIButton));
    pLayer->registerButtonEvent("btn_confirm", this, uibuttoneventselector(BuyTiliTipBoard::onUIButton));
}

// The board closes before the confirm is handled, so the charge board opens after this one was
// told to close. Any other button just closes.
void BuyTiliTipBoard::onUIButton(Button* pButton)
{
    close();
    if (pButton && pButton->getName() == std::string("btn_confirm")) onBtnConfirmClick();
}

void BuyTiliTipBoard::onOpen()
{
    TipPanel::onOpen();
    // A board whose layout failed has nothing to offer and no button to leave by.
    if (!m_pBoxSwitch) {
        close();
        return;
    }
    updateBuyTiliBoard();
}

// nPurchase is the number of the purchase about to be made, not of those already made: with a
// limit of 3, purchase 3 is allowed and purchase 4 is not. Energy has no limit here.
bool BuyTiliTipBoard::canBuy(int nPurchase) const
{
    return m_nBuyType == kResBuyEnergy || nPurchase <= staminaLimit();
}

// The two flags say whether a price and an amount were found; callers check them before using the
// numbers.
BuyTiliTipBoard::Offer BuyTiliTipBoard::offerOf(int nPurchase) const
{
    Offer offer;
    offer.bPriced = CrystalCostConfigTable::findPurchasePrice(m_nBuyType, nPurchase, offer.nPrice);
    offer.bAmount = FormulaNumber::evalInt(lookOf(m_nBuyType).nAmountFormula, offer.nAmount);
    return offer;
}

// Does nothing while the login manager's purchase type differs from this board's, as its count
// then belongs to the other resource. The label shows the purchases already made, one less than
// the coming one: purchase 4 with a limit of 3 puts 3 before the slash and 3 after it, and the
// cannot-buy box appears.
void BuyTiliTipBoard::updateBuyTiliBoard()
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    if (!m_pBoxSwitch || pLogin->getResBuyType() != m_nBuyType) return;
    const int nPurchase = pLogin->getLevyCount();
    const int nLimit = staminaLimit();
    const bool bCanBuy = canBuy(nPurchase);
    const BuyTypeLook& look = lookOf(m_nBuyType);

    const Offer offer = offerOf(nPurchase);

    m_pLabelBoughtCount->setText(
        Singleton<LocalString>::instance()->replaceString("23_buyCountLeftDesc", nPurchase - 1) + "/" +
        std::to_string(nLimit));
    m_pLabelBoughtCount->setVisible(m_nBuyType == kResBuyStamina);
    m_pLabelBoardTitle->setText(bCanBuy ? text(look.pszTitle) : text("0_AlertTitle"));
    m_pLabelCrystalCost->setText(offer.bPriced ? std::to_string(offer.nPrice) : "");
    m_pLabelTiliCount->setText(offer.bAmount ? std::to_string(offer.nAmount) : "");
    m_pImgBuyType->loadTexture(look.pszIcon, UI_TEX_TYPE_PLIST);
    m_pBoxSwitch->switchToWidgetByName(bCanBuy ? kCanBuyBox : kCannotBuyBox);
    // The same button leads to the charge board when buying is not allowed; onBtnConfirmClick
    // makes the matching choice with the same canBuy test.
    m_pBtnConfirm->setTitleText(bCanBuy ? text("0_AlertConfirm") : text("23_gotoVipBoardTitle"));
    pLogin->setBuyConsTimes(nPurchase);
    pLogin->setConsCrystalCost(offer.nPrice);
}

// Reads the purchase number and works out the offer anew instead of relying on the labels, which
// may show an empty price or amount. If either is missing, nothing is sent.
void BuyTiliTipBoard::onBtnConfirmClick()
{
    const int nPurchase = Singleton<LoginManager>::instance()->getLevyCount();
    if (!canBuy(nPurchase)) {
        onOpenCharge();
        return;
    }
    const Offer offer = offerOf(nPurchase);
    if (!offer.bPriced || !offer.bAmount) {
        CCLog("BuyTiliTipBoard: purchase %d of kind %d is not priced; nothing is sent", nPurchase, m_nBuyType);
        return;
    }
    Singleton<LoginManager>::instance()->reqSendGoldLevy(nPurchase, m_nBuyType);
}

void BuyTiliTipBoard::onOpenCharge()
{
    BoardRoutes::open(routes::Charge{routes::Charge::kOver});
}
