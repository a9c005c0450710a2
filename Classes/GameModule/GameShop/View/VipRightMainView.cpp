/*
 * Runs the VIP rights page, where m_nCurVipPage decides what is drawn. The arrows change it,
 * refreshVipMainViewUI redraws list, buy group and gift from it, and playMoveAction slides the
 * refilled table in. Buying passes through a shared alert board: showAlertBoard registers the page
 * as delegate, onAlert takes the answer and onBtnBuyClick sends the request. While entered, the
 * page listens to the role and charge managers, and a change of attributes brings it back to the
 * player's own level.
 */
#include "GameModule/GameShop/View/VipRightMainView.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/VipRightCell.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const CCSize kLineSize(564, 50);
const float kNpcScale = 0.6f;
}  // namespace

VipRightMainView::VipRightMainView() = default;

VipRightMainView::~VipRightMainView()
{
    // Covers a page destroyed while still registered; after onExit the flag is false and nothing
    // is removed twice. Either manager may already be gone, hence the null checks.
    if (m_bListening) {
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        if (ChargeManager* pCharge = Singleton<ChargeManager>::peekInstance()) pCharge->m_chargeEvents.removeNotifyInterface(this);
    }
    // The alert board is shared and keeps a plain pointer to its delegate. It is cleared only if
    // it still points here, so another user's delegate stays untouched.
    if (AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance()) {
        if (pAlert->getDelegate() == this) pAlert->setDelegate(nullptr);
    }
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->release();
    }
    CC_SAFE_RELEASE(m_pBuySwitch);
}

// Everything later methods use without a null check, such as the table, the buy switch and the
// touch check, is created here, so the page must not be entered after a false result.
bool VipRightMainView::init()
{
    if (!initWidgetLayer(("Charge/VipDetailMainView" + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    const bool bBound = bindWidgetTable(pRoot);
    if (!bBound || !m_progress.bind(pRoot)) return false;
    if (!bindWidget<Widget>(pRoot, "box_show_btnbuy") ||
        !bindWidget<Widget>(pRoot, "box_hide_btnbuy"))
        return false;
    // Both captions start hidden; updateVipRightMainView later shows exactly one of them.
    m_pLabelBuy->setVisible(false);
    m_pLabelBight->setVisible(false);

    m_pNpc = PanelNpcView::createInBox(kNpcPanelId, m_pBoxNpc);
    if (m_pNpc) m_pNpc->setNpcScale(kNpcScale, kNpcScale);
    // The gold and crystal boxes.
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) m_pBoxResCharge->addNode(m_pResBar);

    m_pBuySwitch = CCWidgetBoxSwitch::create();
    // Held by this pointer rather than by a parent node; the destructor gives the reference back.
    m_pBuySwitch->retain();
    m_pBuySwitch->registerUIWidgetByName("box_show_btnbuy", pRoot);
    m_pBuySwitch->registerUIWidgetByName("box_hide_btnbuy", pRoot);
    // A box counts as shown until switched; the layout hides one already.
    m_pBuySwitch->hideAllWidget();

    m_pTouchCheck = NodeTouchCheck::create(nullptr);
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    m_pTouchCheck->setRestrict(false);

    const CCSize box = m_pBoxVipRightsScroll->getSize();
    // The lines are stored last first, so the number counts down: of 5 lines, index 0 is numbered
    // 5 and index 4 is numbered 1. The callback captures the page, which owns the source and
    // therefore outlives it.
    m_dataSource.setup(kLineSize, [this](VipRightCell* pCell, const std::string& strLine, unsigned int nIndex) {
        pCell->setVipRightCellDetail(static_cast<int>(m_dataSource.getItems().size() - nIndex), strLine);
    });
    m_pTableView = CCTableViewEx::create(&m_dataSource, box);
    m_pTableView->setDelegate(this);
    // The stencil is a filled rectangle the size of the scroll box. Without it, rows would show
    // outside the box, most visibly while the table slides in from the side.
    CCDrawNode* pStencil = CCDrawNode::create();
    CCPoint corners[] = {ccp(0, 0), ccp(box.width, 0), ccp(box.width, box.height), ccp(0, box.height)};
    const ccColor4F white = {1, 1, 1, 1};
    pStencil->drawPolygon(corners, 4, white, 1, white);
    CCClippingNode* pClip = CCClippingNode::create(pStencil);
    pClip->setContentSize(box);
    pClip->addChild(m_pTableView);
    pClip->setInverted(false);
    pClip->setAnchorPoint(CCPointZero);
    pClip->setPosition(CCPointZero);
    m_pTableView->setAnchorPoint(CCPointZero);
    m_pTableView->setPosition(CCPointZero);
    m_pBoxVipRightsScroll->addNode(pClip);
    return true;
}

int VipRightMainView::playerVip() const
{
    return Singleton<RoleManager>::instance()->getVipLevel();
}

int VipRightMainView::topLevel() const
{
    return Singleton<ChargeManager>::instance()->getMaxVipLevel();
}

// A player of level 3 sees the gift of level 3 on pages 1 to 3, and the gift of level 5 on page 5.
int VipRightMainView::shownGiftLevel() const
{
    return std::max(playerVip(), m_nCurVipPage);
}

void VipRightMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // Pages start at 1, so a player of level 0 opens on page 1.
    m_nCurVipPage = std::max(1, playerVip());
    refreshMyVipLevel();
    refreshVipMainViewUI();
    ChargeManager* pCharge = Singleton<ChargeManager>::instance();
    pCharge->reqBuyBargainState();
    // Registers once only, even if the page is entered again without an exit between.
    if (!m_bListening) {
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
        pCharge->m_chargeEvents.addNotifyInterface(this, true);
    }
    m_bListening = true;
    m_bMoving = false;
    m_bTouchBeganInside = false;
    // The check is given its node before it is started; it watches the gift icon's box.
    m_pTouchCheck->setNode(m_pBoxGoodsIcon);
    m_pTouchCheck->setupCheck();
    m_pBtnPrePage->runAction(ActionFactory::createLeftRightMove(false));
    m_pBtnNextPage->runAction(ActionFactory::createLeftRightMove(true));
    // Shown again when the page's opening action ends.
    if (m_pResBar) m_pResBar->setVisible(false);
}

// Undoes what onEnter set up: listeners, touch check and arrow animations.
void VipRightMainView::onExit()
{
    if (m_bListening) {
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        if (ChargeManager* pCharge = Singleton<ChargeManager>::peekInstance()) pCharge->m_chargeEvents.removeNotifyInterface(this);
    }
    m_bListening = false;
    m_pTouchCheck->closeCheck();
    CCAutoUILayer::onExit();
    // onEnter starts a new swing on each arrow, so the old ones are ended here; otherwise they
    // would add up with every visit.
    m_pBtnPrePage->stopAllActions();
    m_pBtnNextPage->stopAllActions();
}

// The table, the figure and the touch check are switched one by one besides the layer itself, so
// that they all follow the same setting.
void VipRightMainView::setTouchEnable(bool bEnable)
{
    CCAutoUILayer::setTouchEnable(bEnable);
    m_pTableView->setTouchEnabled(bEnable);
    if (m_pNpc) m_pNpc->setTouchEnable(bEnable);
    m_pTouchCheck->setTouchEnable(bEnable);
}

void VipRightMainView::playResBarFadeAction()
{
    if (!m_pResBar) return;
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
}

// Buttons are told apart by their layout names; a name not listed here only plays the click.
void VipRightMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    Sound::playClick();
    const std::string strName = pButton->getName();
    if (strName == "btn_vip_right") {
        Singleton<ChargePanel>::instance()->openChargeView();
    } else if (strName == "btn_buy_discount") {
        showAlertBoard();
    } else if (strName == "btn_pre_page") {
        // No turn during a slide: playMoveAction takes the table's current position as its resting
        // place, and halfway through a slide that would be a shifted one.
        if (m_bMoving || m_nCurVipPage < 2) return;
        m_nCurVipPage = std::max(1, std::min(m_nCurVipPage - 1, topLevel()));
        // The new page is filled in before the slide starts, so it is the new list that moves in.
        refreshVipMainViewUI();
        playMoveAction(-1);
    } else if (strName == "btn_next_page") {
        const int nTop = topLevel();
        if (m_bMoving || m_nCurVipPage >= nTop) return;
        m_nCurVipPage = std::min(m_nCurVipPage + 1, nTop);
        refreshVipMainViewUI();
        playMoveAction(1);
    }
}

void VipRightMainView::refreshMyVipLevel()
{
    m_progress.refresh();
}

// Redraws all that depends on the page number. Call it after every change of m_nCurVipPage, as
// setCurVipPage only stores the value.
void VipRightMainView::refreshVipMainViewUI()
{
    m_pLabelCurPage->setStringValue(std::to_string(m_nCurVipPage));
    m_pBtnPrePage->setVisible(m_nCurVipPage >= 2);
    m_pBtnNextPage->setVisible(m_nCurVipPage < topLevel());
    std::deque<std::string> lines;
    Singleton<ChargeManager>::instance()->getVipRightsDataSource(m_nCurVipPage, lines);
    // Turned round to suit the bottom-up table: lines A, B, C are stored as C, B, A, which puts A
    // on top.
    m_dataSource.getItems().assign(lines.rbegin(), lines.rend());
    m_pTableView->reloadData(true);

    // A level the player has not reached shows the group without the buy button. For a reached
    // one, the button's state is brought up to date as well.
    if (m_nCurVipPage > playerVip()) {
        m_pBuySwitch->switchToWidgetByName("box_hide_btnbuy");
    } else {
        m_pBuySwitch->switchToWidgetByName("box_show_btnbuy");
        updateVipRightMainView();
    }
    // Emptied before the lookup, so a level without a row leaves no icon from the page before.
    m_pBoxGoodsIcon->removeAllNodes();
    VipConfigVo* pShown = findVipConfig(shownGiftLevel());
    if (!pShown) {
        CCLog("VipRightMainView: VipConfig has no level %d; the page shows no gift", shownGiftLevel());
        m_pLabelPrePrice->setText("");
        m_pLabelRealPrice->setText("");
        return;
    }
    m_pLabelPrePrice->setText(std::to_string(pShown->getPrePrice()));
    m_pLabelRealPrice->setText(std::to_string(pShown->getRealPrice()));
    ItemMo* pItem = ItemMo::create(pShown->getBargainId());
    if (!pItem) return;
    // The icon carries the number of pieces in the gift, unlike the card opened by a tap, which
    // carries the number owned.
    pItem->setCount(pShown->getBargainCount());
    if (GoodsIcon* pIcon = GoodsIcon::create(pItem)) {
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        const CCSize box = m_pBoxGoodsIcon->getSize();
        pIcon->setPosition(ccp(box.width / 2, box.height / 2));
        m_pBoxGoodsIcon->addNode(pIcon);
    }
}

// A direction of 1 starts the list one box width to the right, -1 one width to the left. With a
// width of 560 and the table resting at 0, it starts at 560 or -560 and moves back to 0.
void VipRightMainView::playMoveAction(int nDir)
{
    m_bMoving = true;
    // Read before the table is shifted, since this is where the slide has to end.
    const CCPoint home = m_pTableView->getPosition();
    const float fShift = (nDir > 0 ? 1.0f : -1.0f) * m_pBoxVipRightsScroll->getSize().width;
    m_pTableView->setPosition(ccp(home.x + fShift, home.y));
    // The callback comes after the move in the sequence, so the arrows stay locked until the table
    // is back in place.
    m_pTableView->runAction(CCSequence::create(CCMoveTo::create(kSlideSeconds, home),
                                               CCCallFunc::create(this, callfunc_selector(VipRightMainView::endAction)),
                                               nullptr));
}

void VipRightMainView::endAction()
{
    m_bMoving = false;
}

// A bargain count of 0 leaves the button enabled with the buy caption; from 1 on it is disabled
// and dimmed, and the other caption takes over. The page also calls this itself on a redraw.
void VipRightMainView::updateVipRightMainView()
{
    const bool bBuyable = Singleton<ChargeManager>::instance()->getBuyBargainCount() < 1;
    m_pBtnBuy->setTouchEnabled(bBuyable);
    m_pBtnBuy->setBright(bBuyable);
    m_pLabelBuy->setVisible(bBuyable);
    m_pLabelBight->setVisible(!bBuyable);
}

// A player who had turned to another page is taken back to the page of the own level. The purchase
// state is requested anew, because the gift on offer depends on that level.
void VipRightMainView::updateAttribuite()
{
    m_nCurVipPage = std::max(1, playerVip());
    refreshMyVipLevel();
    refreshVipMainViewUI();
    Singleton<ChargeManager>::instance()->reqBuyBargainState();
}

// Level and price are taken from the hero's current data and not from the page, so on page 1 a
// player of level 3 is asked about the gift of level 3.
void VipRightMainView::showAlertBoard()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    const int nCrystal = pHero->getIntAttribute(RoleKey::kCrystal);
    const int nVip = pHero->getIntAttribute(RoleKey::kVipLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pVip) {
        CCLog("VipRightMainView: VipConfig has no level %d; its gift cannot be bought", nVip);
        return;
    }
    const int nPrice = pVip->getRealPrice();
    ChargeManager* pCharge = Singleton<ChargeManager>::instance();
    // The charge manager is told the level and price before the alert opens, whatever the answer
    // will be.
    pCharge->setPlayerVip(nVip);
    pCharge->setVipGiftPrice(nPrice);
    LocalString* pTexts = Singleton<LocalString>::instance();
    DataEntry values;
    values.addKeyValue(KeyValue("var1", nPrice));
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    // Only the wording depends on the crystals, and an exact match counts as enough: 100 crystals
    // for a price of 100 give the first text. Both texts receive the price as var1.
    pAlert->setContentText(nCrystal >= nPrice ? pTexts->getStringByKey("23_buyBargainContentEnough")
                                              : pTexts->getStringByKey("23_buyBargainContentLack"),
                           &values);
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("0_AlertCancel"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("0_AlertConfirm"));
    // Leads the answer to onAlert; this has to be set before the board is pushed.
    pAlert->setDelegate(this);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void VipRightMainView::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Detached before the answer is handled, so the shared board does not report a later answer to
    // this page.
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk) onBtnBuyClick();
}

// Looks the level up again instead of relying on the value from showAlertBoard, as time has passed
// since the alert opened. It only sends a request and changes nothing on the page itself.
void VipRightMainView::onBtnBuyClick()
{
    const int nVip = playerVip();
    // The same rule that hides the buy group: no purchase from a page above the player's level.
    if (nVip < m_nCurVipPage) return;
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pVip) return;
    Singleton<ChargeManager>::instance()->reqBuyBargain(pVip->getBargainId(), pVip->getBargainCount());
}

void VipRightMainView::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    m_bTouchBeganInside = bInside;
}

// Counts as a tap only if the touch both began and ended inside the icon box; sliding in or out of
// it does nothing.
void VipRightMainView::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!m_bTouchBeganInside) return;
    // Cleared at once, so the next touch end needs its own beginning inside.
    m_bTouchBeganInside = false;
    if (!bInside) return;
    VipConfigVo* pShown = findVipConfig(shownGiftLevel());
    if (!pShown) return;
    const int nItemId = pShown->getBargainId();
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(0);
    // The card shows how many the player owns, with 0 when there is no package.
    const int nOwned = pPackage ? pPackage->getGoodsNumBaseId(0, nItemId) : 0;
    ItemMo* pItem = ItemMo::create(nItemId);
    if (!pItem) return;
    pItem->setCount(nOwned);
    Sound::playClick();
    BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kItemCard, pItem});
}

