/*
 * Builds the recharge page from its layout and feeds its grid of packages. The data source holds
 * only package ids: it tells the grid how many rows they fill, and each cell looks its package up
 * by id when the grid asks for it. Entering the page redraws the VIP part, refills the ids,
 * reloads the grid and then subscribes to the role's attribute events; leaving ends the
 * subscription. The resource bar stays hidden from entry until playResBarFadeAction runs.
 */
#include "GameModule/GameShop/View/ChargeMainView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameShop/ChargeModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/ChargeTypeListCell.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const int kCellsPerLine = 2;
const CCSize kRowSize(808, 130);
}  // namespace GAME_UNITY_ID

}  // namespace

ChargeListDataSource::ChargeListDataSource()
{
    setCellNumOfLine(GAME_UNITY_ID::kCellsPerLine);
    setCellSize(GAME_UNITY_ID::kRowSize);
}

unsigned int ChargeListDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    // The table counts rows, not packages: at two to a row, five packages take three rows, and the
    // sixth place still reaches cellForIndex, with index 5.
    return lineCountFor(static_cast<unsigned int>(m_ids.size()));
}

Cell* ChargeListDataSource::cellForIndex(CellView*, int nIndex)
{
    ChargeTypeListCell* pCell = ChargeTypeListCell::create();
    // A plain cell stands in when the package layout cannot be built; the cast in itemCellTouched
    // turns it into null, so a tap on it does nothing.
    if (!pCell) return Cell::create();
    pCell->setCellIndex(nIndex);
    // The grid asks for every place of the last row: a place past the last package stays empty.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_ids.size())) {
        pCell->setVisible(false);
        return pCell;
    }
    ChargeTypeElementVo* pEleVo = Singleton<ChargeManager>::instance()->getChargeTypeElementVoById(m_ids[nIndex]);
    if (!pEleVo) {
        CCLog("ChargeListDataSource: no package of id %d", m_ids[nIndex]);
        pCell->setVisible(false);
        return pCell;
    }
    pCell->setChargeTypeEleVo(pEleVo);
    pCell->updateCellContent();
    return pCell;
}

ChargeMainView::ChargeMainView() = default;

ChargeMainView::~ChargeMainView()
{
    // Balances the retain in init. The pointer is still null when init stopped early, which the
    // macro accepts.
    CC_SAFE_RELEASE(m_pCellView);
}

bool ChargeMainView::init()
{
    if (!initWidgetLayer(("Charge/ChargeMainView" + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    bindWidgetTable(pRoot);
    // No member keeps these two widgets; they are looked up here only so that a layout without
    // them fails init.
    if (!bindWidget<Widget>(pRoot, "img_vip_now") ||
        !bindWidget<Widget>(pRoot, "img_vip_next"))
        return false;
    if (!m_pBoxResCharge || !m_pBoxChargeList || !m_progress.bind(pRoot)) return false;

    // The crystal box only.
    m_pResBar = GameResBar::create(ResBarBoxes().crystal());
    if (m_pResBar) m_pBoxResCharge->addNode(m_pResBar);

    const CCSize box = m_pBoxChargeList->getSize();
    m_pCellView = CellView::create(&m_dataSource, box);
    // The page uses the grid through this pointer until its destructor, so it holds a reference of
    // its own besides the parent's.
    m_pCellView->retain();
    m_pCellView->setAnchorPoint(CCPointZero);
    m_pCellView->setViewSize(box);
    m_pBoxChargeList->addNode(m_pCellView);
    m_pCellView->setDelegate(this);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    return true;
}

void ChargeMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    updateVipInfo();
    // The ids go straight into the vector the grid reads from, so the reload has to come after
    // this call or the old cells would stay.
    Singleton<ChargeManager>::instance()->getChargeIdList(m_dataSource.getIds());
    m_pCellView->reloadData(true);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
    // Shown again when the page's opening action ends.
    if (m_pResBar) m_pResBar->setVisible(false);
}

void ChargeMainView::onExit()
{
    CCAutoUILayer::onExit();
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
}

void ChargeMainView::playResBarFadeAction()
{
    if (!m_pResBar) return;
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
}

void ChargeMainView::setTouchEnable(bool bEnable)
{
    // The bar is optional, but the grid is used unchecked: this needs an init that returned true.
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    m_pCellView->setTouchEnabled(bEnable);
    CCAutoUILayer::setTouchEnable(bEnable);
}

void ChargeMainView::updateAttribuite()
{
    // The event does not say which attribute changed, so the VIP part is redrawn each time.
    updateVipInfo();
}

void ChargeMainView::updateVipInfo()
{
    m_progress.refresh();
}

void ChargeMainView::onUIButton(Button* pButton)
{
    if (pButton && std::string(pButton->getName()) == "btn_vip_right")
        Singleton<ChargePanel>::instance()->openVipRightView();
}

void ChargeMainView::itemCellTouched(CellView*, Cell* pCell)
{
    ChargeTypeListCell* pPackageCell = dynamic_cast<ChargeTypeListCell*>(pCell);
    // Hidden places were never given a package, so they end here too.
    ChargeTypeElementVo* pPackage = pPackageCell ? pPackageCell->getChargeTypeEleVo() : nullptr;
    if (!pPackage || !pPackage->getChargeBaseVo()) return;
    // No payment here: the platform's store is not part of this client.
    const int nZoneId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kZoneId);
    CCLog("zondid = %d", nZoneId);
}
