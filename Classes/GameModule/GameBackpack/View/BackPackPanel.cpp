/*
 * Runs the backpack board: a tabbed grid of goods beside the hero sheet. A tab tap or a package
 * event ends in updatePage, which picks the current package, fits the grid to its box, has the
 * data source rebuild its entries and reloads the cells. Entries tie a grid index to its GoodsGrid
 * and to the cell showing it, so a selection survives scrolling. Widgets live from onSceneLoad to
 * onSceneUnload, package listeners from onOpen to onClose, and methods that can run outside those
 * spans test their pointers or a flag first.
 */
#include "GameModule/GameBackpack/View/BackPackPanel.h"

#include <algorithm>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsCell.h"
#include "GameUI/Component/GoodsIcon.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kBoardLayout = "BackPackBoard/BackPackBoard.ExportJson";
const char* const kResLayout = "ResBar/ResComponent.ExportJson";
const char* const kComponentLayout = "BackPackBoard/BackPackComponent.ExportJson";
const char* const kSheetName = "bind_board_role_attr_#bp";
const char* const kBoxOneKey = "box_onekey_equip";
const char* const kBoxOneKeyNone = "box_onekey_equip_none";
const int kEmptyFontSize = 22;
const ccColor3B kEmptyColor = {242, 202, 145};
const CCSize kCellSize(105, 100);
// Measured from the window's top-left corner: 200 to the right and 65 down.
const CCPoint kResBarOffset(200, -65);
const float kShortTableShift = 3;
// Grid indexes of cells that show nothing.
const int kFirstFiller = -1;
// These markers must stay negative, because real grid indexes start at 0 and code here tells goods
// from fillers by the sign.
const int kFiller = -2;
const int kPastEntries = -3;
// Goods card pages of owned goods.
// The tab of each category: tab n shows category n - 1.
const int kTabAll = 3;
const int kTabEquip = 1;

// May be null; callers test the result before use.
GridBackpack* currentPackage()
{
    return Singleton<BackpackManager>::instance()->getCurrentPackage();
}

const char* emptyTextKey(GoodsCatagory eCatagory)
{
    switch (eCatagory) {
        case kCatagoryEquip: return "9_noEquip";
        case kCatagoryItem:
        case kCatagoryAll: return "9_noItem";
        default: return nullptr;
    }
}

bool listsEquipment(GoodsCatagory eCatagory)
{
    // Decides both which lists hold equipment and which tabs get the one-key buttons. The shop
    // category lists equipment too but is left out, so it gets no such buttons; setGoodsCatagory
    // names it separately.
    return eCatagory == kCatagoryEquip || eCatagory == kCatagoryAll;
}
}  // namespace

// The grid's data.

unsigned int BackPackPanel::DataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_entries.size()));
}

Cell* BackPackPanel::DataSource::cellForIndex(CellView* pView, int nIndex)
{
    // The last row can ask for more cells than there are entries, since only the category of all
    // goods is padded to full rows. Such an index gets kPastEntries instead of reading beyond the
    // vector.
    const bool bListed = nIndex >= 0 && nIndex < static_cast<int>(m_entries.size());
    const int nGridIndex = bListed ? m_entries[nIndex].nIndex : kPastEntries;
    GoodsCell* pCell = dynamic_cast<GoodsCell*>(pView->dequeueCell());
    if (!pCell) pCell = GoodsCell::create();
    // A reused cell no longer shows the entry it showed before.
    for (GoodsGridData& entry : m_entries)
        if (entry.pCell == pCell) entry.pCell = nullptr;
    if (bListed && nGridIndex >= 0 && m_entries[nIndex].pGrid) {
        pCell->setCellIndex(m_entries[nIndex].pGrid->getIndex());
        // The selected state is read from the grid, not from the cell, so goods scrolled out of
        // view and back are drawn as they were left.
        pCell->setIsSelected(m_entries[nIndex].pGrid->getIsSelected());
        m_entries[nIndex].pCell = pCell;
    }
    // Fillers and indexes past the list pass their negative marker on to the cell, which is how
    // itemCellTouched knows to ignore a tap on them.
    pCell->setCellIndex(nGridIndex);
    return pCell;
}

// Rebuilds the entries from the current package, so that package must be chosen first, as
// updatePage does; sortGoods reads it as well. The category is stored before the null check so
// that onGoodsUpdate can ask for the same page again.
void BackPackPanel::DataSource::setGoodsCatagory(GoodsCatagory eCatagory)
{
    m_eCatagory = eCatagory;
    m_entries.clear();
    GridBackpack* pPackage = currentPackage();
    if (!pPackage) return;
    std::vector<int> indexes;
    if (listsEquipment(eCatagory) || eCatagory == kCatagoryShop)
        pPackage->getGridIndexOfGoodsByType(kGoodsTypeEquip, indexes);
    if (eCatagory != kCatagoryEquip) pPackage->getGridIndexOfGoodsByType(kGoodsTypeItem, indexes);
    // Stable, so goods that compare as equal keep the order in which they were collected,
    // equipment before items.
    std::stable_sort(indexes.begin(), indexes.end(), &BackPackPanel::sortGoods);
    for (int nIndex : indexes) {
        GoodsGrid* pGrid = pPackage->getGridByIndex(nIndex);
        if (!pGrid) {
            CCLog("BackPackPanel: goods on grid %d without its grid; left out", nIndex);
            continue;
        }
        m_entries.push_back(GoodsGridData{nullptr, pGrid, nIndex});
    }
    // Fillers join after the sort, which keeps them at the end; they have no grid to compare.
    if (eCatagory == kCatagoryAll) addLockGrids();
    // The flag lives on the package's grid and outlasts this list, so a selection made on an
    // earlier page would otherwise show again.
    for (GoodsGridData& entry : m_entries)
        if (entry.pGrid) entry.pGrid->setIsSelected(false);
    useGrids();
}

void BackPackPanel::DataSource::addLockGrids()
{
    // The last row is filled, and at least one filler follows the goods.
    const int nCount = static_cast<int>(m_entries.size());
    // Rounds the goods plus one up to whole rows. With 5 cells to a row, 7 goods get 3 fillers, 4
    // goods get 1, and 10 goods get a full extra row of 5.
    const int nFillers = (nCount + 1 + kCellsPerLine - 1) / kCellsPerLine * kCellsPerLine - nCount;
    for (int i = 0; i < nFillers; ++i) m_entries.push_back(GoodsGridData{nullptr, nullptr, i == 0 ? kFirstFiller : kFiller});
}

void BackPackPanel::DataSource::useGrids()
{
    // Fillers are not counted, so an empty backpack gives 0 even when the grid shows a row of
    // them, and updatePage can then show the empty text.
    m_nUsedCount = static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [](const GoodsGridData& entry) {
        return entry.nIndex >= 0 && entry.pGrid && entry.pGrid->getGoods();
    }));
    if (m_pOwner->m_pSpacePanel) m_pOwner->m_pSpacePanel->setVisible(false);
}

bool BackPackPanel::sortGoods(int nLeft, int nRight)
{
    GridBackpack* pPackage = currentPackage();
    GoodsGrid* pLeft = pPackage ? pPackage->getGridByIndex(nLeft) : nullptr;
    GoodsGrid* pRight = pPackage ? pPackage->getGridByIndex(nRight) : nullptr;
    // Indexes without a grid sort behind those with one. Two missing grids compare as equal, which
    // keeps the ordering strict as std::stable_sort requires.
    if (!pLeft || !pRight) return pLeft != nullptr;
    return GridBackpack::gridSortCompareFunc(pLeft, pRight);
}

// The board.

BackPackPanel::BackPackPanel() : m_dataSource(this)
{
    m_dataSource.setCellNumOfLine(kCellsPerLine);
    m_dataSource.setCellSize(kCellSize);
}

BackPackPanel::~BackPackPanel()
{
    // Not onClose(): a board deleted at exit was not closed by the player and says nothing.
    stopListeningPackages();
    // Normally onSceneUnload has released and nulled both already; these lines act only when the
    // board dies without an unload.
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pOneKeySwitch);
}

void BackPackPanel::openFromMainScreen()
{
    Singleton<BackPackPanel>::instanceInit()->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading,
                                                          Push::kLoadNextFrame);
    // Opening the board counts as having seen the new goods: the main screen's tip and the new
    // marks are dropped here, whichever tab is looked at later.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipBackpack, false);
    BackpackManager* pBackpack = Singleton<BackpackManager>::instance();
    pBackpack->setIsHasNew(false);
    pBackpack->removeNewGoodsState();
}

void BackPackPanel::initShowStyle()
{
    setShowStyle(true, true, false);
}

void BackPackPanel::onSceneLoad()
{
    CCAutoUILayer* pLayer = CCAutoUILayer::create(
        std::vector<std::string>{kBoardLayout, kResLayout, kComponentLayout}, this,
        initbuttoneventselector(BackPackPanel::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    m_pAttributePanel = dynamic_cast<RoleAttributePanel*>(UIHelperX::getComponentWithLog(pLayer, kSheetName));
    // Bound only to prove that the layout has them. The switch looks both up again by name in
    // initSwitchOneKeyBox.
    Widget* pBoxOneKey = nullptr;
    Widget* pBoxOneKeyNone = nullptr;
    const bool bAll = ::bindWidgets(pRoot, {{"table_panel", m_pBoxLongTable},
                                            {"space_text", m_pSpaceLabel},
                                            {"space_panel", m_pSpacePanel},
                                            {"table_panel_onekey", m_pBoxShortTable},
                                            {kBoxOneKey, pBoxOneKey},
                                            {kBoxOneKeyNone, pBoxOneKeyNone}});
    if (!m_pAttributePanel || !bAll) {
        // A null sheet marks the load as failed, and onEnter tests for it. Leaving before any
        // listener is added means an abandoned load has none to remove.
        m_pAttributePanel = nullptr;
        BoardWidgets::abandonLoad(this);
        return;
    }
    m_pAttributePanel->m_clickEvents.addNotifyInterface(this);

    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pResBar->setPosition(WinEnv::screenWinRect().leftTop() + kResBarOffset);
        addChild(m_pResBar);
    }

    // Called once directly, because a change of VIP level before this point was not heard; later
    // ones arrive through the listener added next.
    updateAttribuite();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);

    const CCSize boxSize = m_pBoxLongTable->getSize();
    // The cell view is a node, not a widget, so it hangs under the box through addNode, inside a
    // holder of the box's size whose origin is the bottom-left corner.
    CCNode* pHolder = CCNode::create();
    pHolder->setContentSize(boxSize);
    pHolder->setAnchorPoint(CCPointZero);
    m_pBoxLongTable->addNode(pHolder);
    m_pCellView = CellView::create(&m_dataSource, boxSize);
    m_pCellView->setDelegate(this);
    // Cocos layers ignore their anchor point when positioned unless told otherwise. The top-left
    // anchor set next needs this, and so do the positions updateOneKeyState computes.
    m_pCellView->ignoreAnchorPointForPosition(false);
    m_pCellView->setAnchorPoint(CCPoint(0, 1));
    m_pCellView->setContentSize(boxSize);
    m_pCellView->setPosition(CCPoint(0.01f * boxSize.width, boxSize.height));
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    pHolder->addChild(m_pCellView);

    m_pEmptyLabel = Label::create();
    m_pEmptyLabel->setFontSize(kEmptyFontSize);
    m_pEmptyLabel->setColor(kEmptyColor);
    m_pEmptyLabel->setPosition(CCPoint(boxSize.width / 2, boxSize.height / 2));
    m_pBoxLongTable->addChild(m_pEmptyLabel);

    m_pTabBar = CCTabBarText::create("", pRoot, "all", "item", "equip", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("all_text", "item_text", "equip_text", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    // The board keeps its own reference, given back in onSceneUnload or, failing that, in the
    // destructor. The one-key switch is held the same way.
    m_pTabBar->retain();
    m_pTabBar->update();
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    initSwitchOneKeyBox();
    FramePanel::onSceneLoad();
}

void BackPackPanel::initSwitchOneKeyBox()
{
    // Needs the widget layer to be set already. The box without buttons is only the starting
    // state; updateOneKeyState chooses again for each page.
    Widget* pRoot = getWidgetLayer()->getRootUIWidget();
    m_pOneKeySwitch = CCWidgetBoxSwitch::create();
    m_pOneKeySwitch->retain();
    m_pOneKeySwitch->registerUIWidgetByName(kBoxOneKey, pRoot);
    m_pOneKeySwitch->registerUIWidgetByName(kBoxOneKeyNone, pRoot);
    m_pOneKeySwitch->switchToWidgetByName(kBoxOneKeyNone);
}

void BackPackPanel::onSceneUnload()
{
    // Listeners go first, while the pointers they hang on are still valid. The widget pointers are
    // then nulled before the layer is dropped, so a late event finds null and updatePage returns
    // at once.
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    if (m_pAttributePanel) m_pAttributePanel->m_clickEvents.removeNotifyInterface(this);
    if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    m_pAttributePanel = nullptr;
    m_pCellView = nullptr;
    m_pEmptyLabel = nullptr;
    m_pResBar = nullptr;
    m_pSpaceLabel = m_pSpacePanel = m_pBoxLongTable = m_pBoxShortTable = nullptr;
    // Entries point at cells of the view being torn down, so they must not outlive it.
    m_dataSource.getEntries().clear();
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pOneKeySwitch);
    CC_SAFE_RELEASE_NULL(m_pTabBar);
    FramePanel::onSceneUnload();
}

void BackPackPanel::onOpen()
{
    FramePanel::onOpen();
    if (!m_pCellView) return;
    // The flag keeps a repeated onOpen from registering twice. Both packages are heard because a
    // page may show either one.
    if (!m_bListeningPackages) {
        BackpackManager* pBackpack = Singleton<BackpackManager>::instance();
        pBackpack->getPackage(kPackageMain)->m_backPackEvents.addNotifyInterface(this);
        pBackpack->getPackage(kPackageShop)->m_backPackEvents.addNotifyInterface(this);
        m_bListeningPackages = true;
    }
    // Fills the grid for the first time by taking the same path as a tab tap, which also plays the
    // tab sound.
    onSelectItem(nullptr, kTabAll);
}

void BackPackPanel::onClose()
{
    stopListeningPackages();
    FramePanel::onClose();
}

void BackPackPanel::stopListeningPackages()
{
    // Reached from onClose and again from the destructor; the flag makes the second call do
    // nothing.
    if (!m_bListeningPackages) return;
    m_bListeningPackages = false;
    // At exit the manager may go before the board, and with it the packages listened to.
    BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance();
    if (!pBackpack) return;
    pBackpack->getPackage(kPackageMain)->m_backPackEvents.removeNotifyInterface(this);
    pBackpack->getPackage(kPackageShop)->m_backPackEvents.removeNotifyInterface(this);
}

void BackPackPanel::onEnter()
{
    FramePanel::onEnter();
    if (!m_pAttributePanel) return;
    // Brings the tab bar in line with the page onOpen loads, which is also the one for kTabAll.
    m_pTabBar->setSelectPage(kTabAll);
    m_pTabBar->update();
    // The king is set before the list, so the list finds him at its head.
    m_pAttributePanel->setHeroTargetId();
    m_pAttributePanel->resetIdVec(getRoleAndPetId());
    m_pAttributePanel->setPlayerAttribute();
    m_pAttributePanel->setPlayerEquip();
    m_pAttributePanel->hideRoleUpgradeComp();
    m_pAttributePanel->onOpen();
    palyUIAction(getActionByName("Animation0"), []() {});
    setModeuleName("backpack");
    displayModuleName();
}

void BackPackPanel::onExit()
{
    if (m_pAttributePanel) m_pAttributePanel->onClose();
    FramePanel::onExit();
}

void BackPackPanel::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_onekey_load", this, uibuttoneventselector(BackPackPanel::onOneKeyLoadClick));
    pLayer->registerButtonEvent("btn_onekey_unload", this, uibuttoneventselector(BackPackPanel::onOneKeyUnloadClick));
}

// Shared by the load and unload buttons, which differ only in the manager method they pass. The
// target is the unit RoleManager holds as current at the moment of the tap, not one remembered by
// the board.
void BackPackPanel::oneKey(void (BackpackManager::*request)(long long, int))
{
    Sound::playClick();
    RoleManager* pRoles = Singleton<RoleManager>::instance();
    (Singleton<BackpackManager>::instance()->*request)(pRoles->getCurrentPlayerId(),
                                                       pRoles->getIsRole() ? kUnitRole : kUnitPet);
}

void BackPackPanel::onOneKeyLoadClick(Button*)
{
    oneKey(&BackpackManager::reqOneKeyLoadEquip);
}

void BackPackPanel::onOneKeyUnloadClick(Button*)
{
    oneKey(&BackpackManager::reqOneKeyUnloadEquip);
}

void BackPackPanel::_onCloseButton(CCObject*, ui::TouchEventType eType)
{
    // The inner cast picks the overload of onCloseButton taking a float; the outer one turns it
    // into the scheduler's selector type. That overload then finishes the close.
    closeAfterAnimation(eType, static_cast<SEL_SCHEDULE>(static_cast<void (BackPackPanel::*)(float)>(&BackPackPanel::onCloseButton)));
}

void BackPackPanel::onCloseButton(float)
{
    finishAnimatedClose();
}

// The grid.

void BackPackPanel::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    // Tab numbers start at 1 and categories at 0, so tab 3 shows category 2.
    updatePage(static_cast<GoodsCatagory>(nIndex - 1));
    if (m_pSpacePanel) m_pSpacePanel->setVisible(false);
    // Only a tab change asks for this reset. A goods update goes straight to updatePage and does
    // not.
    if (m_pCellView) m_pCellView->resetContentOffset();
}

void BackPackPanel::updateOneKeyState(GoodsCatagory eCatagory)
{
    const bool bOneKey = listsEquipment(eCatagory);
    m_pOneKeySwitch->switchToWidgetByName(bOneKey ? kBoxOneKey : kBoxOneKeyNone);
    // The view hangs from the top-left corner of its box, drawn in the long box's space.
    const CCSize longSize = m_pBoxLongTable->getSize();
    if (bOneKey) {
        const CCSize size = m_pBoxShortTable->getSize();
        // Both boxes are placed in the same parent, so the difference moves the short box into the
        // long box's space. With the long box at (40, 20) and the short one at (40, 90) and 300
        // high, the corner is (0, 70) and the view goes to (3, 370).
        const CCPoint corner = m_pBoxShortTable->getPosition() - m_pBoxLongTable->getPosition();
        m_pCellView->setViewSize(size);
        m_pCellView->setPosition(CCPoint(corner.x + kShortTableShift, corner.y + size.height));
    } else {
        m_pCellView->setViewSize(longSize);
        m_pCellView->setPosition(CCPoint(0.01f * longSize.width, longSize.height));
    }
}

void BackPackPanel::updatePage(GoodsCatagory eCatagory)
{
    if (!m_pCellView) return;
    // The order matters from here on: the data source reads the current package, and the view
    // needs its new size and fresh entries before it reloads.
    Singleton<BackpackManager>::instance()->setCurrentPackget(eCatagory == kCatagoryShop ? kPackageShop
                                                                                          : kPackageMain);
    updateOneKeyState(eCatagory);
    m_dataSource.setGoodsCatagory(eCatagory);
    m_pCellView->reloadData(false);
    const char* pszKey = emptyTextKey(eCatagory);
    const char* pszText = pszKey ? Singleton<LocalString>::instance()->getStringByKey(pszKey) : nullptr;
    // The text shows only when no goods are listed and the category has a text; the shop category
    // has none and stays blank.
    m_pEmptyLabel->setText(m_dataSource.getUsedCount() != 0 || !pszText ? "" : pszText);
    // The rebuild cleared the selected flags on the grids, so the remembered index must go too.
    m_nSelectedIndex = -1;
}

// Rebuilds the page on show whichever package reported the change. Any selection is lost with it.
void BackPackPanel::onGoodsUpdate(GridBackpack*)
{
    updatePage(m_dataSource.getGoodsCatagory());
}

void BackPackPanel::showSelected(int nGridIndex, bool bSelected)
{
    for (GoodsGridData& entry : m_dataSource.getEntries()) {
        if (entry.nIndex != nGridIndex || !entry.pGrid) continue;
        // The flag is set even when no cell shows the goods; cellForIndex picks it up once they
        // scroll into view.
        entry.pGrid->setIsSelected(bSelected);
        GoodsCell* pCell = dynamic_cast<GoodsCell*>(entry.pCell);
        // The cell may have been reused since the entry recorded it, so its index is checked
        // before it is repainted.
        if (pCell && pCell->getCellIndex() == nGridIndex) pCell->setIsSelected(bSelected);
        return;
    }
}

void BackPackPanel::itemCellTouched(CellView*, Cell* pCell)
{
    GoodsCell* pGoodsCell = dynamic_cast<GoodsCell*>(pCell);
    if (!pGoodsCell || pGoodsCell->getCellIndex() < 0 || !pGoodsCell->getGoodsIcon()) return;
    GridBackpack* pPackage = currentPackage();
    // The goods are looked up afresh in the current package, because the package may have changed
    // since the cell was drawn.
    GoodsGrid* pGrid = pPackage ? pPackage->getGridByIndex(pGoodsCell->getGoodsIcon()->getGoodsIndex()) : nullptr;
    Goods* pGoods = pGrid ? pGrid->getGoods() : nullptr;
    if (!pGoods) {
        CCLog("BackPackPanel: the tapped cell %d shows goods its package lacks", pGoodsCell->getCellIndex());
        return;
    }
    Sound::playClick();
    const int nType = pGoods->getGoodsVo()->getGoodsType();
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instance();
    if (nType == kGoodsTypeItem) pCard->openWithPage(GoodsInfoBoard::kPageItem, pGoods, nullptr);
    if (nType == kGoodsTypeEquip) pCard->openWithPage(GoodsInfoBoard::kPageEquip, pGoods, nullptr);
    // Holds a grid index, not a place in the list. With 4 selected, a tap on 7 clears 4 and marks
    // 7; a second tap on 7 clears and marks it again, so it stays selected.
    if (m_nSelectedIndex != -1) showSelected(m_nSelectedIndex, false);
    m_nSelectedIndex = pGoodsCell->getCellIndex();
    showSelected(m_nSelectedIndex, true);
}

void BackPackPanel::showUsefullEquip()
{
    // The hero sheet calls this through the listener added in onSceneLoad. The tab bar is null
    // once the scene is unloaded.
    if (!m_pTabBar) return;
    m_pTabBar->setSelectPage(kTabEquip);
    m_pTabBar->update();
}

// The units and the player.

void BackPackPanel::updateAttribuite()
{
    const int nVipLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel);
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // Runs on attribute events, so most calls may find no rise. With 2 stored and the hero at 3, 3
    // is stored before the board opens, and the next event at 3 stops here.
    if (pLogin->getLoginVIPLevel() >= nVipLevel) return;
    pLogin->setLoginVIPLevel(nVipLevel);
    BoardRoutes::open(routes::VipLevelUp{});
}

// Lists the hero first, then the units of the formation in use. The result refers to a member
// rebuilt on each call, so a caller that needs it beyond the next call must copy it.
const std::vector<long long>& BackPackPanel::getRoleAndPetId()
{
    m_unitIds.clear();
    const long long llPlayerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    m_unitIds.push_back(llPlayerId);
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    FormationElementVo* pFormation = pFormations->getFormationDetailById(pFormations->getUserFormationId());
    DataEntry* pSites = pFormation ? pFormation->getFormationDetail() : nullptr;
    if (!pSites) return m_unitIds;
    for (int i = 0; i < 9; ++i) {
        // Turns 0 to 8 into the site numbers of a 3 by 3 field, the tens and units each running
        // from 1 to 3: 0 gives 11, 4 gives 22, 5 gives 23 and 8 gives 33.
        const int nSite = i % 3 + (i / 3) * 10 + 11;
        const long long llId = pSites->valueForKeyRF(std::to_string(nSite)).longlongValue(0);
        const int nType = pSites->valueForKeyRF("targetType" + std::to_string(nSite)).intValue(0);
        // A site without an entry reads as 0 and is passed over.
        if (llId < 1) continue;
        // The hero already heads the list. The type is compared as well, so a pet whose id happens
        // to equal the player's is kept.
        if (llId == llPlayerId && nType == kUnitRole) continue;
        m_unitIds.push_back(llId);
    }
    return m_unitIds;
}
