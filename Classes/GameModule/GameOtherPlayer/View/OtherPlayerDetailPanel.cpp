/*
 * Shows one unit of another player's profile, the role or a pet, on a hero sheet, with a grid of
 * that player's units. Tabs, swipes, cell touches and pet events lead to setRoleAttrDetail, which
 * reads the unit from ViewOtherPlayerManager and draws it. m_sheetIds and m_nSheetIndex are the
 * shared state: swipes step through them and a slot tap uses them to find whose piece to open.
 * Choosing a tab fills the grid's list and the sheet's list by the same query, so an index means
 * the same unit in both. Profile and tab events are heard between onEnter and onExit.
 */
#include "GameModule/GameOtherPlayer/View/OtherPlayerDetailPanel.h"

#include <cmath>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameOtherPlayer/View/ViewedQuality.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/SharedViews/FormationComponent.h"
#include "GameUI/SharedViews/PlayerPanelInfoHelper.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

const char* const OtherPlayerDetailPanel::kLayoutFile = "OtherPlayer/OtherPlayerDetail.ExportJson";
const char* const OtherPlayerDetailPanel::kSheetLayoutFile = "BackPackBoard/BackPackComponent.ExportJson";

namespace {
const char* const kSheetName = "bind_board_role_attr_#1";
const float kTargetNameWidth = 390.0f;
// The order fixes the tab numbers: pages count from kFirstTab and onSelectItem subtracts 1, so
// tab_all is page 1 and tab 0. kTabTexts must keep the same order.
const char* const kTabNames[] = {"tab_all", "tab_defence", "tab_attack", "tab_assist"};
// The tab labels carry the names of their texts.
const char* const kTabTexts[] = {"tab_pet_all_text", "tab_pet_defence_text", "tab_pet_attack_text",
                                 "tab_pet_assist_text"};
const int kFirstTab = 1;
// Both go to setCellSize, so they measure one cell, not a whole row: four cells side by side take
// 4 * 92 = 368.
const int kRowWidth = 92;
const int kRowHeight = 100;
const int kEquipCardPage = GoodsCardPage::kEquipCard;


// The role is the sheet's first entry; every other entry is a pet.
int unitTypeAt(int nIndex)
{
    // Position alone decides the type, so the role must stay at index 0 of m_sheetIds; a pet there
    // would be drawn as the role.
    return nIndex == 0 ? kUnitRole : kUnitPet;
}

// What the sheet shows of one unit.
struct SheetUnit
{
    int nJob = 0;
    int nGenre = 0;
    // Left empty when the role has no star row; setRoleAttrDetail then skips showModel.
    std::string strModel;
    std::string strFolder;
    float fScale = 1.0f;
    std::string strName;
    ccColor3B color = ccWHITE;
    int nHp = 0;
    int nAttack = 0;
    int nDefence = 0;
    int nSpeed = 0;
    int nFight = 0;
    int nStars = 0;
};

// Serves the role and pets alike, since both are RoleDataEntry objects. Fight value and stars are
// set by the caller, because the two kinds keep them in different places.
void readValues(const RoleDataEntry& unit, SheetUnit& shown)
{
    shown.nHp = unit.getIntAttribute(RoleKey::kHp);
    shown.nAttack = unit.getIntAttribute(RoleKey::kPhysicAttack);
    shown.nDefence = unit.getIntAttribute(RoleKey::kPhysicDefence);
    shown.nSpeed = unit.getIntAttribute(RoleKey::kSpeed);
}
}  // namespace

// ---- FriendPetListDataSource

FriendPetListDataSource::FriendPetListDataSource()
{
    setCellNumOfLine(kCellsPerLine);
    setCellSize(CCSize(kRowWidth, kRowHeight));
}

unsigned int FriendPetListDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_ids.size()));
}

// Index 0 takes its id from the viewed hero rather than from m_ids, and an index past the list
// keeps id 0. A reused cell still holds its former unit, so id, index and type are all replaced
// before updateCellDetail redraws it.
Cell* FriendPetListDataSource::cellForIndex(CellView* pView, int nIndex)
{
    long long llId = 0;
    if (nIndex == 0) {
        RoleDataEntry* pHero = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerHero();
        llId = pHero ? pHero->getLongAttribute(RoleKey::kPlayerId) : 0;
    } else if (nIndex > 0 && nIndex < static_cast<int>(m_ids.size())) {
        llId = m_ids[nIndex];
    }
    const UnitType eType = static_cast<UnitType>(unitTypeAt(nIndex));
    FriendPetIntListCell* pCell = dynamic_cast<FriendPetIntListCell*>(pView->dequeueCell());
    if (pCell) {
        pCell->setTargetId(llId);
        pCell->setIndex(nIndex);
        pCell->setTargetType(eType);
        pCell->updateCellDetail();
        return pCell;
    }
    pCell = FriendPetIntListCell::create(llId, eType);
    pCell->setIndex(nIndex);
    return pCell;
}

// ---- OtherPlayerDetailPanel

OtherPlayerDetailPanel::OtherPlayerDetailPanel() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    // This reference is held until the destructor, which detaches delegate and node before giving
    // it up.
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

// Also runs after a failed init, when the tab bar, the info helper or the sheet may still be null,
// hence the checks. The listeners are removed here only if onExit has not done so already.
OtherPlayerDetailPanel::~OtherPlayerDetailPanel()
{
    if (m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
        if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    }
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
    if (m_pAttributePanel) m_pAttributePanel->setOtherChangePlayerDelegate(nullptr);
    CC_SAFE_RELEASE(m_pInfoHelper);
    CC_SAFE_RELEASE(m_pTabBar);
}

OtherPlayerDetailPanel* OtherPlayerDetailPanel::create()
{
    OtherPlayerDetailPanel* pPanel = new OtherPlayerDetailPanel();
    if (!pPanel->init()) {
        pPanel->release();
        return nullptr;
    }
    pPanel->autorelease();
    return pPanel;
}

// The steps depend on each other: both layouts must be loaded before the sheet can be found by
// name, and the widgets bound before the touch check gets its node. A false return makes create
// release the panel and return null.
bool OtherPlayerDetailPanel::init()
{
    if (!initWidgetLayer(std::vector<std::string>{kLayoutFile, kSheetLayoutFile}, nullptr, nullptr) ||
        !getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return false;
    }
    Widget* pRoot = getRootUIWidget();
    m_pAttributePanel = dynamic_cast<IRoleSheet*>(UIHelperX::getComponentWithLog(this, kSheetName));
    if (!m_pAttributePanel) UIHelperX::logMissingMember("m_pAttributePanel");
    if (!bindWidgetTable(pRoot) ||
        !m_pAttributePanel)
        return false;

    m_pAttributePanel->setTouchEnable(false);
    m_pAttributePanel->setRolePanelType(kRoleAttrPanelOtherTeam);
    m_pAttributePanel->hideRoleUpgradeComp();
    m_pAttributePanel->setOtherChangePlayerDelegate(this);
    m_pInfoHelper = PlayerPanelInfoHelper::create();
    m_pInfoHelper->retain();
    m_pInfoHelper->attachToWidgetWithRoot(pRoot, "Box_Panel_Info");
    m_pTouchCheck->setNode(m_pBoxTouchCheck);
    m_pTouchCheck->setRestrict(false);
    initTabBar();
    if (!initPetListTableView()) return false;
    m_pAttributePanel->setOtherPlayerTeam();
    return true;
}

void OtherPlayerDetailPanel::initTabBar()
{
    Widget* pRoot = getRootUIWidget();
    m_pTabBar = CCTabBarText::create("", pRoot, kTabNames[0], kTabNames[1], kTabNames[2], kTabNames[3], nullptr);
    m_pTabBar->retain();
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI(kTabTexts[0], kTabTexts[1], kTabTexts[2], kTabTexts[3], nullptr);
    // Each label's widget name doubles as the key of its text in the language table, so renaming a
    // label in the layout changes which text it looks up.
    for (Label* pLabel : m_pTabBar->getLabels())
        if (pLabel) pLabel->setText((*Singleton<LocalString>::instance())[pLabel->getName()]);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->update();
}

bool OtherPlayerDetailPanel::initPetListTableView()
{
    Widget* pBoxTable = nullptr;
    ::bindWidgets(getRootUIWidget(), {{"table_panel", pBoxTable}});
    if (!pBoxTable) return false;
    const CCSize size = pBoxTable->getSize();
    // The grid gets the address of a member, so m_dataSource has to stay alive as long as the grid
    // asks it for cells.
    m_pPetGrid = CellView::create(&m_dataSource, size);
    m_pPetGrid->setViewSize(size);
    m_pPetGrid->setAnchorPoint(CCPointZero);
    m_pPetGrid->setPosition(ccp(size.width * 0.01f, 0));
    m_pPetGrid->setDirection(kCCScrollViewDirectionExVertical);
    m_pPetGrid->setDelegate(this);
    m_pPetGrid->setVerticalFillOrder(kCCTableViewFillTopDown);
    pBoxTable->addNode(m_pPetGrid);
    return true;
}

void OtherPlayerDetailPanel::onEnter()
{
    CCAutoUILayer::onEnter();
    // The flag keeps a repeated entry from registering twice. Registration comes before
    // setSelectPage, so a selection event raised by that call reaches onSelectItem and fills both
    // lists.
    if (!m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.addNotifyInterface(this);
        m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
        m_bListening = true;
    }
    m_pInfoHelper->switchSkillTouchCheck(false);
    m_pInfoHelper->onOpen();
    m_pTouchCheck->setupCheck();
    m_pAttributePanel->startBtnsAction();
    m_pTabBar->setSelectPage(kFirstTab);
    RoleDataEntry* pHero = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerHero();
    // Its line ends before the close button.
    RowLabel::showName(m_pLabelName, pHero ? pHero->valueForKeyRF(RoleKey::kRoleName).stringValue("") : std::string(),
                       kTargetNameWidth);
}

void OtherPlayerDetailPanel::onExit()
{
    if (m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
        m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
        m_bListening = false;
    }
    m_pInfoHelper->switchSkillTouchCheck(false);
    m_pTouchCheck->closeCheck();
    m_pAttributePanel->stopBtnsAction();
    // A touch cut off by leaving the page must not page or count as a tap after the next onEnter.
    m_bTracking = false;
    m_bTouchDown = false;
    CCAutoUILayer::onExit();
}

void OtherPlayerDetailPanel::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
    m_pTouchCheck->setTouchEnable(bEnable);
    m_pInfoHelper->switchSkillTouchCheck(false);
}

// Puts the player's own id before the pets: player 7 with pets 11 and 12 gives 7, 11, 12. With no
// viewed player (id 0) the list stays empty, and changePlayer, resetPlayer and clickEquipSubType
// then do nothing.
void OtherPlayerDetailPanel::setPetIdList(const std::vector<long long>& petIds)
{
    m_sheetIds.clear();
    m_nSheetIndex = 0;
    const long long llPlayerId = Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing();
    if (llPlayerId == 0) return;
    m_sheetIds.push_back(llPlayerId);
    m_sheetIds.insert(m_sheetIds.end(), petIds.begin(), petIds.end());
    m_pAttributePanel->resetIdVec(m_sheetIds);
    setRoleAttrDetail(llPlayerId, kUnitRole);
}

void OtherPlayerDetailPanel::onSelectItem(CCTabBar* pBar, int nIndex)
{
    Sound::play(Sound::kTab);
    if (pBar == m_pTabBar) {
        m_dataSource.setTab(nIndex - 1);
        Singleton<ViewOtherPlayerManager>::instance()->getPetListByTabIndex(m_dataSource.getIds(), m_dataSource.getTab());
        m_pPetGrid->reloadData(true);
    }
    // Needed after the tab has changed: the sheet's list must match the grid's, or the index of a
    // touched cell would point at another unit in m_sheetIds.
    fillSheetIds();
    resetPlayer();
}

void OtherPlayerDetailPanel::fillSheetIds()
{
    Singleton<ViewOtherPlayerManager>::instance()->getPetListByTabIndex(m_sheetIds, m_dataSource.getTab());
    m_pAttributePanel->resetIdVec(m_sheetIds);
}

void OtherPlayerDetailPanel::resetPlayer()
{
    // showSheetEntry reads m_sheetIds without a bounds check, so an empty list has to stop here.
    if (m_sheetIds.empty()) return;
    m_nSheetIndex = 0;
    showSheetEntry();
}

// Wraps at both ends. With three units, next from index 2 gives 3 % 3 = 0, and previous from index
// 0 gives (0 + 3 - 1) % 3 = 2; adding nCount keeps the dividend from going negative. With fewer
// than two units there is nothing to page to.
void OtherPlayerDetailPanel::changePlayer(bool bNext)
{
    const int nCount = static_cast<int>(m_sheetIds.size());
    if (nCount < 2) return;
    m_nSheetIndex = bNext ? (m_nSheetIndex + 1) % nCount : (m_nSheetIndex + nCount - 1) % nCount;
    showSheetEntry();
}

void OtherPlayerDetailPanel::showSheetEntry()
{
    m_pAttributePanel->setRoleTabSelect(m_nSheetIndex);
    const long long llId = m_sheetIds[m_nSheetIndex];
    // An id the profile does not know leaves the sheet as it was.
    if (Singleton<ViewOtherPlayerManager>::instance()->isPetHadReqqed(llId)) setRoleAttrDetail(llId, unitTypeAt(m_nSheetIndex));
}

void OtherPlayerDetailPanel::itemCellTouched(CellView*, Cell* pCell)
{
    FriendPetIntListCell* pUnit = dynamic_cast<FriendPetIntListCell*>(pCell);
    if (!pUnit || !pUnit->isVisible()) return;
    // Later swipes and slot taps start from the touched unit, so the index moves together with the
    // sheet.
    m_nSheetIndex = pUnit->getIndex();
    m_pAttributePanel->setRoleTabSelect(m_nSheetIndex);
    setRoleAttrDetail(pUnit->getTargetId(), pUnit->getTargetType());
}

void OtherPlayerDetailPanel::onUpdateViewOtherPet(long long llPetId)
{
    setRoleAttrDetail(llPetId, kUnitPet);
}

// Collects the unit's values in a SheetUnit first and draws them afterwards in one shared
// sequence. A missing hero or pet row returns before anything is drawn, so the sheet never mixes
// two units; a missing king row only leaves job and genre at 0.
void OtherPlayerDetailPanel::setRoleAttrDetail(long long llUnitId, int nUnitType)
{
    RoleDataEntry* pHero = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerHero();
    if (!pHero) return;
    SheetUnit shown;
    if (nUnitType != kUnitRole) {
        PetElementVo* pPet = Singleton<ViewOtherPlayerManager>::instance()->getPetDetailById(llUnitId);
        PetBaseAttrVo* pRow = pPet ? pPet->pPetClientData : nullptr;
        if (!pRow) {
            CCLog("OtherPlayerDetailPanel: the profile has no pet %lld; the sheet stays as it was", llUnitId);
            return;
        }
        shown.nJob = pRow->getJob();
        shown.nGenre = pRow->getGenre();
        shown.strModel = pRow->getModel();
        shown.strFolder = monsterSkinPath;
        // The row stores the size in thousandths: 850 gives a scale of 0.85. The role keeps the
        // default of 1.
        shown.fScale = pRow->getModelSize() / 1000.0f;
        const ViewedQuality quality(pPet->pPetServerData->m_nQualityIdentity, "a pet of the sheet");
        shown.strName = quality.nameWithRise(pRow->getName());
        shown.color = quality.getColor();
        readValues(*pPet, shown);
        shown.nFight = pPet->getFightCapacity();
        shown.nStars = pPet->pPetServerData->m_nStar;
        m_pInfoHelper->setPetBaseAttrVo(pRow);
    } else {
        const int nKingId = pHero->getIntAttribute(RoleKey::kKingId);
        const int nStar = pHero->getIntAttribute(RoleKey::kStar);
        MstKingVo* pKing = MstKingTable::sharedTable() ? MstKingTable::sharedTable()->indexMstKingVoByBaseId(nKingId) : nullptr;
        if (!pKing) CCLog("OtherPlayerDetailPanel: MstKingConfig has no king %d", nKingId);
        shown.nJob = pKing ? pKing->getJob() : 0;
        shown.nGenre = pKing ? pKing->getGenre() : 0;
        if (MstKingStarVo* pStarRow = MstKingLookup::getMstStarVoByIdAndStar(nKingId, nStar))
            shown.strModel = pStarRow->getModel();
        shown.strFolder = playerSkinPath;
        const ViewedQuality quality(pHero->getIntAttribute(RoleKey::kKingQuality), "the role of the sheet");
        shown.strName = quality.nameWithRise(pHero->valueForKeyRF(RoleKey::kRoleName).stringValue(""));
        shown.color = quality.getColor();
        readValues(*pHero, shown);
        shown.nFight = pHero->getIntAttribute(RoleKey::kFightCapacity);
        shown.nStars = nStar;
        m_pInfoHelper->setMstKingVo(pKing);
    }
    m_pInfoHelper->switchSkillTouchCheck(false);
    std::vector<EquipMo*> pieces;
    Singleton<ViewOtherPlayerManager>::instance()->getOtherPetEquipList(llUnitId, static_cast<signed char>(nUnitType), pieces);
    m_pAttributePanel->showEquips(pieces, false);
    m_pAttributePanel->showButtonSite(shown.nJob);
    m_pAttributePanel->showJobIcon(shown.nJob);
    if (!shown.strModel.empty()) m_pAttributePanel->showModel(shown.strModel, shown.strFolder, shown.fScale);
    m_pAttributePanel->showName(shown.strName, shown.color);
    // The level is read from pHero in both branches, so a pet is shown with the role's level.
    m_pAttributePanel->showAttrValue(shown.nGenre, pHero->getIntAttribute(RoleKey::kLevel), shown.nHp, shown.nAttack,
                                     shown.nDefence, shown.nSpeed);
    m_pAttributePanel->showFightValue(shown.nFight);
    m_pAttributePanel->showStarCount(shown.nStars, true);
}

// Two flags start together but end apart: m_bTracking drops as soon as a swipe has paged, while
// m_bTouchDown lasts until the finger lifts and lets onTouchEnd know the touch began inside.
void OtherPlayerDetailPanel::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    m_bTouchDown = bInside;
    m_bTracking = bInside;
    if (bInside) m_touchStart = location;
}

void OtherPlayerDetailPanel::onTouchMove(RectTouchCheck*, bool, const CCPoint& location)
{
    if (!m_bTracking) return;
    const float fRun = location.x - m_touchStart.x;
    // A run of exactly 50 is not enough: from x 300, 250 does nothing and 249 pages. Tracking then
    // stops, so one touch pages at most once however far it goes.
    if (std::fabs(fRun) <= kSwipeDistance) return;
    m_bTracking = false;
    // A finger moving left brings the next unit.
    changePlayer(fRun < 0);
}

void OtherPlayerDetailPanel::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    // Saved before the flags are cleared, because the tap test below still needs it. The touch
    // must begin and end inside and move less than 10 on each axis: 9 is a tap, 10 is not.
    const bool bBegunInside = m_bTouchDown;
    m_bTracking = false;
    m_bTouchDown = false;
    if (!bInside || !bBegunInside) return;
    if (std::fabs(location.x - m_touchStart.x) >= kTapDistance || std::fabs(location.y - m_touchStart.y) >= kTapDistance)
        return;
    const int nSlot = m_pAttributePanel->getEquipTypeByPos(location);
    // Values below 1 mean that no slot lies under the finger.
    if (nSlot >= 1) clickEquipSubType(nSlot);
}

void OtherPlayerDetailPanel::clickEquipSubType(int nEquipType)
{
    if (m_sheetIds.empty()) return;
    // The owner is the entry at m_nSheetIndex, with its type taken from the position. An empty
    // slot returns null and ends here without sound or card.
    EquipMo* pPiece = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerEquipMo(static_cast<signed char>(unitTypeAt(m_nSheetIndex)),
                                                       m_sheetIds[m_nSheetIndex], nEquipType);
    if (!pPiece) return;
    Sound::playClick();
    BoardRoutes::open(routes::GoodsCard{kEquipCardPage, pPiece});
}
