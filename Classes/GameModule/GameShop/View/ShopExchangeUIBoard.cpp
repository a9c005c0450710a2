/*
 * Runs the screen of an exchange shop: the grid of offers, the currency held and the keeper. The
 * shop kind has to be set before onOpen, which copies it to the data source and selects the tab;
 * onSelectItem then fetches the ids and reloads the grid, whose cells the data source makes.
 * Backpack and role attribute events rewrite the currency between onEnter and onExit, while the
 * touch box runs between onOpen and onClose. The close button plays an animation first and
 * finishes the close after a delay.
 */
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/View/ShopExchangeItem.h"
#include "GameModule/GameShop/View/ShopViewConstants.h"
#include "GameModule/GameShop/View/ShopViewParts.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kCellsPerLine = 3;
// Three cells of 190 take 570 of the 612 width, and a row is as high as a cell.
const CCSize kRowSize(612, 204);
const int kNpcPanel = 8;
const char* const kLayout = "Shop/ExchangeMainView";
}  // namespace GAME_UNITY_ID

const float kCloseDelay = 0.4f;
}  // namespace

ShopExchangeDataSource::ShopExchangeDataSource()
{
    setCellNumOfLine(GAME_UNITY_ID::kCellsPerLine);
    setCellSize(GAME_UNITY_ID::kRowSize);
}

unsigned int ShopExchangeDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    // The table counts rows, not offers: 7 offers at three to a row make 3 rows with places 0 to
    // 8, and cellForIndex hides 7 and 8.
    return lineCountFor(static_cast<unsigned int>(m_ids.size()));
}

Cell* ShopExchangeDataSource::cellForIndex(CellView*, int nIndex)
{
    ShopExchangeItem* pCell = ShopExchangeItem::create(m_pTouchBox);
    pCell->setCellIndex(nIndex);
    const bool bOffer = nIndex >= 0 && nIndex < static_cast<int>(m_ids.size()) && m_ids[nIndex] != 0;
    // Visibility is set first, because setShopGoodsId may hide the cell again when it finds no row
    // for the id.
    pCell->setVisible(bOffer);
    if (bOffer) pCell->setShopGoodsId(m_ids[nIndex]);
    return pCell;
}

void ShopExchangeDataSource::updateExchangeIndexs()
{
    Singleton<EquipTowerManager>::instance()->getExchageShopDataSourceByTypeTab(m_nShopExchangeType, m_nExchangeTabId, m_ids);
}

ShopExchangeUIBoard::ShopExchangeUIBoard() = default;

ShopExchangeUIBoard::~ShopExchangeUIBoard()
{
    // The flag is still set only when onClose has not run since the last onOpen; the box is then
    // stopped before its reference is released.
    if (m_bTouching && m_pTouchBox) m_pTouchBox->stopTouch();
    CC_SAFE_RELEASE(m_pTouchBox);
    CC_SAFE_RELEASE(m_pLayer);
    CC_SAFE_RELEASE(m_pTabBar);
}

bool ShopExchangeUIBoard::init()
{
    if (!FramePanel::init()) return false;
    m_pLayer = CCAutoUILayer::create((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), this,
                                     initbuttoneventselector(ShopExchangeUIBoard::initButtonEvents));
    Widget* pRoot = m_pLayer ? m_pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        return false;
    }
    m_pLayer->retain();
    if (!bindWidgetTable(pRoot))
        return false;

    m_pNpc = ShopViewParts::mountKeeper(m_pBoxClickRect, GAME_UNITY_ID::kNpcPanel);

    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    m_pLayer->addChild(m_pTouchBox);
    // The data source gets the touch box before the view exists, because each cell is created with
    // it.
    m_dataSource.setTouchBox(m_pTouchBox);
    const CCSize size = m_pBoxTableView->getSize();
    m_pCellView = CellView::create(&m_dataSource, size);
    m_pCellView->setAnchorPoint(CCPointZero);
    // The view is not retained here: the list box holds it as a node, so m_pCellView is good only
    // as long as that box lives.
    m_pBoxTableView->addNode(m_pCellView);
    m_pCellView->setTouchEnabled(true);
    m_pCellView->setDirection(kCCScrollViewDirectionExVertical);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);

    m_pTabBar = CCTabBarText::create("", pRoot, "tab2", NULL);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("lb_tab2", NULL);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->retain();
    m_pTabBar->update();
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this, false);
    ShopViewParts::hideQuestionMark(pRoot);
    return true;
}

void ShopExchangeUIBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_que_shopmst", this, uibuttoneventselector(ShopExchangeUIBoard::onUIButton));
}

void ShopExchangeUIBoard::onUIButton(Button*) {}

void ShopExchangeUIBoard::onEnter()
{
    FramePanel::onEnter();
    if (m_pTouchBox && m_pBoxTableView) {
        // The touch rect is in world coordinates, so it is measured on entering, when the board
        // stands under its parents, and not in init.
        const CCPoint origin = m_pBoxTableView->convertToWorldSpace(CCPointZero);
        const CCSize size = m_pBoxTableView->getSize();
        m_pTouchBox->setTouchRect(CCRect(origin.x, origin.y, size.width, size.height));
    }
    // The flag keeps a repeated onEnter from registering the board twice and tells onExit whether
    // there is anything to remove.
    if (!m_bListening) {
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, false);
        if (GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain))
            pMain->m_backPackEvents.addNotifyInterface(this, false);
        m_bListening = true;
    }
    if (m_pImageGuide) {
        // The guide's marker stands over the goods list: a press there reaches the goods cell beneath.
        GuideMark::standForControlAt(m_pImageGuide->getVirtualRenderer(), this);
        GameNotify::postNotification(GuideEvent::ShopExchangeUIBoard_onEnter_GuideUIButton, m_pImageGuide->getVirtualRenderer(),
                                     nullptr);
    }
    Sound::play(ShopViewConstants::kOpenAudio);
}

void ShopExchangeUIBoard::onExit()
{
    if (m_bListening) {
        // peekInstance may give null, so an exit when a manager does not exist skips its removal.
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance()) {
            if (GridBackpack* pMain = pBackpack->getPackage(kPackageMain)) pMain->m_backPackEvents.removeNotifyInterface(this);
        }
        m_bListening = false;
    }
    FramePanel::onExit();
}

void ShopExchangeUIBoard::onOpen()
{
    setWidgetLayer(m_pLayer);
    UIBoard::onOpen();
    if (m_pTouchBox && !m_bTouching) {
        m_pTouchBox->startTouch();
        m_bTouching = true;
    }
    const char* pszTitle = getExchangeShopTitle(m_nShopExchangeType);
    // The kinds no screen opens keep the name they had.
    if (*pszTitle) m_strModuleName = pszTitle;
    // The kind goes in before the tab is selected, because the listing reads it from the data
    // source and not from the board.
    m_dataSource.setShopExchangeType(m_nShopExchangeType);
    if (m_pTabBar) m_pTabBar->setSelectPage(1);
    refreshCurrency();
    displayModuleName();
    palyUIAction(getActionByName("ani_exchange_onEnter"), []() {});
}

void ShopExchangeUIBoard::onClose()
{
    setWidgetLayer(nullptr);
    UIBoard::onClose();
    if (m_pTouchBox && m_bTouching) {
        m_pTouchBox->stopTouch();
        m_bTouching = false;
    }
}

void ShopExchangeUIBoard::setViewsTouchEnabled(bool bEnabled)
{
    // The layer, the list, the touch box and the keeper each have their own touch switch, so all
    // four are set together; one left out would keep its old state.
    if (m_pLayer) m_pLayer->setTouchEnable(bEnabled);
    if (m_pCellView) m_pCellView->setTouchEnabled(bEnabled);
    if (m_pTouchBox) m_pTouchBox->setToucheEnabled(bEnabled);
    if (m_pNpc) m_pNpc->setTouchEnable(bEnabled);
}

void ShopExchangeUIBoard::onCloseButton(CCObject*)
{
    Sound::play(Sound::kBack);
    palyUIAction(getActionByName("Animation0"), []() {});
    // Interaction is locked from here, so that no further press lands while the closing animation
    // plays and closeLater waits for its 0.4 seconds.
    Singleton<UIController>::instance()->getDisableInteractLock()->lock();
    scheduleOnce(schedule_selector(ShopExchangeUIBoard::closeLater), kCloseDelay);
}

void ShopExchangeUIBoard::closeLater(float)
{
    finishAnimatedClose();
}

const char* ShopExchangeUIBoard::getModeuleName()
{
    // An empty name is given as null. The pointer goes into m_strModuleName, so it holds only
    // until the name is next changed.
    return m_strModuleName.empty() ? nullptr : m_strModuleName.c_str();
}

void ShopExchangeUIBoard::setModeuleName(const char* pszName)
{
    m_strModuleName = pszName ? pszName : "";
}

void ShopExchangeUIBoard::onSelectItem(CCTabBar*, int)
{
    Sound::play(Sound::kTab);
    // The order matters: updateExchangeIndexs reads the tab id, and reloadData asks the data
    // source for cells from the new ids. The index passed in is not used, as the one tab lists
    // kListedTab.
    m_dataSource.setExchangeTabId(kListedTab);
    m_dataSource.updateExchangeIndexs();
    if (m_pCellView) m_pCellView->reloadData(true);
    refreshCurrency();
}

void ShopExchangeUIBoard::onGoodsUpdate(GridBackpack*)
{
    // Jade is counted in the backpack, so its amount follows goods updates; honour and soul points
    // are role attributes and come through updateAttribuite.
    refreshCurrency();
}

void ShopExchangeUIBoard::updateAttribuite()
{
    refreshCurrency();
}

void ShopExchangeUIBoard::currencyOfKind(int nKind, std::string& strIcon, int& nAmount)
{
    // Both results are reset first, so an unknown kind gives an empty icon and 0 instead of the
    // caller's old values.
    strIcon.clear();
    nAmount = 0;
    switch (nKind) {
    case kShopExchangeJade: {
        strIcon = "icon_res_jade.png";
        GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        nAmount = pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, GOODSTYPE_JADE) : 0;
        break;
    }
    case kShopExchangeFiled2: strIcon = "icon_res_soul.png"; break;
    case kShopExchangeHonour:
        strIcon = "icon_res_honor.png";
        nAmount = Singleton<RoleManager>::instance()->getAttribute(RoleKey::kHonour);
        break;
    case kShopExchangeExchange:
        strIcon = "icon_res_soul.png";
        nAmount = Singleton<RoleManager>::instance()->getAttribute(RoleKey::kSoulPoint);
        break;
    default: break;
    }
}

void ShopExchangeUIBoard::refreshCurrency()
{
    int nAmount = 0;
    currencyOfKind(m_nShopExchangeType, m_strCurrencyIcon, nAmount);
    // For a kind without an icon the image keeps its last picture, while the amount is still
    // written as 0. The icon is a sprite frame name, hence the plist texture type.
    if (m_pImgMoneyType && !m_strCurrencyIcon.empty()) m_pImgMoneyType->loadTexture(m_strCurrencyIcon.c_str(), UI_TEX_TYPE_PLIST);
    if (m_pLabelResCount) m_pLabelResCount->setText(std::to_string(nAmount));
}
