/*
 * Shows the star items in a layer of its own and keeps their purchase counts up to date. init
 * builds and retains the layer, gives each cell its table row and prepares the shared shop pieces.
 * onOpen attaches the layer, plays the entry animation and requests today's counts, which come
 * back through onShopStarOpen. For that the view has to be registered with the shop manager, which
 * onEnter and onExit take care of. onClose only detaches the layer; the destructor releases it.
 */
#include "GameModule/GameShop/View/ShopStarMainView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/ShopViewParts.h"
#include "GameModule/GameShop/View/StarGoodsItem.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kNpcPanel = 5;
const char* const kLayout = "Shop/ShopStar";
}  // namespace GAME_UNITY_ID

}  // namespace

ShopStarMainView::ShopStarMainView() = default;

ShopStarMainView::~ShopStarMainView()
{
    // Covers destruction without a preceding onExit, so that the manager keeps no pointer to a
    // dead view.
    if (m_bListening) {
        if (MallShopManager* pShop = Singleton<MallShopManager>::peekInstance()) pShop->m_shopEvents.removeNotifyInterface(this);
    }
    // Either pointer is still null if init failed early; the macro skips null.
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pLayer);
}

bool ShopStarMainView::init()
{
    if (!FramePanel::init()) return false;
    m_pLayer = CCAutoUILayer::create(
        std::vector<std::string>{std::string(GAME_UNITY_ID::kLayout) + ejExtension, "Shop/ShopStarGoodsItem" + ejExtension}, this,
        initbuttoneventselector(ShopStarMainView::initButtonEvents));
    Widget* pRoot = m_pLayer ? m_pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        return false;
    }
    // The view holds its own reference because onClose detaches the layer, while m_cells and the
    // bound widgets still point into it.
    m_pLayer->retain();
    for (int k = 1; k <= kCells; ++k) {
        const std::string strName = "bind_board_starshop_comp_#" + std::to_string(k);
        StarGoodsItem* pCell = dynamic_cast<StarGoodsItem*>(m_pLayer->getWLComponent(strName));
        if (!pCell) {
            CCLog("pComponent '%s' do not exist!", strName.c_str());
            return false;
        }
        // The cell number is also the row key: cell 1 shows row 1.
        StarItemVo* pItem = findGameRecord<StarItemVo>(UpStarItemConfig, k);
        if (!pItem) CCLog("ShopStarMainView: %s has no row %d; its cell stays empty", UpStarItemConfig, k);
        pCell->setStarItem(pItem);
        pCell->setVisible(pItem != nullptr);
        // A cell without a row is hidden but still stored, so the positions keep matching the
        // counts in onShopStarOpen.
        m_cells.push_back(pCell);
    }
    // The two countdown boxes are only checked for existence here; makeCountdownSwitch registers
    // them by name below.
    if (!bindWidgetTable(pRoot) ||
        !bindWidget<Widget>(pRoot, "box_space_cd") ||
        !bindWidget<Widget>(pRoot, "box_dark_cd"))
        return false;
    // Used here to hide both countdown boxes: the switch starts with them hidden and this view
    // never turns one on.
    m_pBoxSwitch = ShopViewParts::makeCountdownSwitch(pRoot);
    m_pNpc = ShopViewParts::mountKeeper(m_pBoxNpc, GAME_UNITY_ID::kNpcPanel);
    m_pResBar = ShopViewParts::mountResBar(m_pBoxResShop);
    // The layout brings a refresh button, but this view handles no refresh.
    m_pBtnRefresh->setVisible(false);
    ShopViewParts::hideQuestionMark(pRoot);
    return true;
}

void ShopStarMainView::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_que_shopmst", this, uibuttoneventselector(ShopStarMainView::onUIButton));
}

void ShopStarMainView::onUIButton(Button*) {}

void ShopStarMainView::onEnter()
{
    FramePanel::onEnter();
    // Hidden until the entry animation ends and its callback runs showResBar.
    if (m_pResBar) m_pResBar->setVisible(false);
    if (!m_bListening) Singleton<MallShopManager>::instance()->m_shopEvents.addNotifyInterface(this, false);
    m_bListening = true;
}

void ShopStarMainView::onExit()
{
    if (m_bListening) {
        if (MallShopManager* pShop = Singleton<MallShopManager>::peekInstance()) pShop->m_shopEvents.removeNotifyInterface(this);
    }
    m_bListening = false;
    FramePanel::onExit();
}

void ShopStarMainView::onOpen()
{
    setWidgetLayer(m_pLayer);
    UIBoard::onOpen();
    displayModuleName();
    palyUIAction(getActionByName("ani_onEnter"), [this]() { showResBar(); });
    // The cells get their purchase counts only when the answer reaches onShopStarOpen.
    Singleton<MallShopManager>::instance()->reqRefreshStarBuyCount();
}

void ShopStarMainView::showResBar()
{
    if (!m_pResBar) return;
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
}

void ShopStarMainView::onClose()
{
    // The layer survives this through the reference taken in init.
    setWidgetLayer(nullptr);
    UIBoard::onClose();
}

void ShopStarMainView::setViewsTouchEnabled(bool bEnabled)
{
    // Each part is checked because the layer, the keeper and the bar can each be absent.
    if (m_pLayer) m_pLayer->setTouchEnable(bEnabled);
    if (m_pNpc) m_pNpc->setTouchEnable(bEnabled);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnabled);
}

const char* ShopStarMainView::getModeuleName()
{
    return "StarStoreTitle";
}

void ShopStarMainView::onShopStarOpen(std::vector<int> counts)
{
    // Stops at the shorter of the two lists: of six counts the first four are used, while two
    // counts leave the third and fourth cells as they were.
    for (std::size_t i = 0; i < counts.size() && i < m_cells.size(); ++i) m_cells[i]->setCostNum(counts[i]);
}
