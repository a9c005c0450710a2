/*
 * Shows one hero or the king on tabbed pages for attributes, information and wearable equipment,
 * beside a shared role sheet. A head set through setTeamHeadsVo decides which tabs appear, fills
 * the helpers and lists the equipment from the main backpack; selecting a tab then swaps the
 * visible box and hands touches to the page on show. While the panel is on stage it listens to the
 * backpack, role, hero and king managers, and their answers refill the pages or replace the head.
 * Requests from the sheet are passed on to trigger listeners, sent to a manager or answered with
 * the quality board.
 */
#include "GameModule/GameTeam/View/TeamPlayerPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/TeamPlayerPanelHelper.h"
#include "GameUI/SharedViews/PlayerPanelInfoHelper.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameTeam/TeamShared.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/TeamPlayerPanel.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kIncludeLayout = "BackPackBoard/BackPackComponent.ExportJson";
const char* const kSheetName = "bind_board_role_attr_#1";
const char* const kBoxInfo = "Box_Panel_Info";
const char* const kBoxCombinationNone = "Box_Panel_Combination_None";
// Tab numbers count from 1 and follow the order in which the tab names are given to the tab bar in
// bindLayout, so the two must change together.
const int kTabAttr = 1;
const int kTabInfo = 2;
const int kTabEquip = 3;
const int kTabCombination = 4;
const int kUpgradeSound = 121;
const int kCellsPerLine = 4;
// An icon is 3 units smaller than its cell, which leaves a gap between neighbours.
const float kCellSide = 86.0f;
const float kIconSide = 83.0f;
// Any record level: the unit's level filters afterwards.
const int kAnyLevel = 1000;
const int kEquipTypes[] = {1, 2, 3, 4, 5, 6};

}  // namespace

// ---- TeamEquipCell and EquipDataSource

TeamEquipCell::~TeamEquipCell()
{
    CC_SAFE_RELEASE(m_pGoods);
}

TeamEquipCell* TeamEquipCell::create(Goods* pGoods)
{
    TeamEquipCell* pCell = new TeamEquipCell();
    pCell->init(pGoods);
    pCell->autorelease();
    return pCell;
}

bool TeamEquipCell::init(Goods* pGoods)
{
    if (!Cell::init()) return false;
    setContentSize(CCSize(kIconSide, kIconSide));
    retainInto(m_pGoods, pGoods);
    // Null goods are a valid case and make an empty cell with its full size, used to fill up a
    // line.
    if (!pGoods) return true;
    m_pIcon = GoodsIcon::create(pGoods);
    if (m_pIcon) {
        m_pIcon->setAnchorPoint(CCPointZero);
        m_pIcon->setPosition(CCPointZero);
        addChild(m_pIcon);
    }
    return true;
}

EquipDataSource::EquipDataSource()
{
    setCellNumOfLine(kCellsPerLine);
    setCellSize(CCSize(kCellSide, kCellSide));
}

unsigned int EquipDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_equips.size()));
}

Cell* EquipDataSource::cellForIndex(CellView*, int nIndex)
{
    // An index past the list gives an empty cell. With 9 pieces, index 8 is the last with an icon,
    // and 9, 10 and 11 would fill the rest of the third line of four.
    Goods* pGoods = nIndex >= 0 && nIndex < static_cast<int>(m_equips.size()) ? m_equips[nIndex] : nullptr;
    return TeamEquipCell::create(pGoods);
}

// ---- TeamPlayerPanel

TeamPlayerPanel::TeamPlayerPanel() = default;

TeamPlayerPanel::~TeamPlayerPanel()
{
    // Listening normally ends in onExit; this call covers a panel destroyed while still
    // registered, and does nothing otherwise.
    listen(false);
    if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pInfoHelper);
    CC_SAFE_RELEASE(m_pHeadVo);
    CC_SAFE_RELEASE(m_pAttrHelper);
    CC_SAFE_RELEASE(m_pQualityBoard);
}

bool TeamPlayerPanel::init()
{
    if (!initWidgetLayer(std::vector<std::string>{GAME_UNITY_ID::kLayout, kIncludeLayout}, nullptr, nullptr)) return false;
    return bindLayout();
}

bool TeamPlayerPanel::bindLayout()
{
    Widget* pRoot = getRootUIWidget();
    // The cast gives null both when the component is absent and when it is not a role sheet; the
    // check below catches either case.
    m_pAttributePanel = dynamic_cast<IRoleSheet*>(UIHelperX::getComponentWithLog(this, kSheetName));
    bindWidgetTable(pRoot);
    if (!m_pAttributePanel || !m_pEquipLayer || !m_pAttrLayer || !m_pGrowLayer || !m_pNoEquipUILabel ||
        !m_pTeamPlayerRes || !m_pComLayer || !m_pLoadButton) {
        CCLog("TeamPlayerPanel: %s lacks the sheet or a page; the detail stays empty", GAME_UNITY_ID::kLayout);
        // Init still succeeds with an incomplete layout. The helpers are not made then, and a null
        // m_pInfoHelper is how onEnter, onExit, setTeamHeadsVo and setTouchEnable know to leave
        // the pages alone.
        return true;
    }

    m_pInfoHelper = PlayerPanelInfoHelper::create();
    // The panel holds its own reference to the helpers, the box switch and the tab bar, each
    // released in the destructor.
    m_pInfoHelper->retain();
    m_pInfoHelper->attachToWidgetWithRoot(pRoot, kBoxInfo);
    m_pAttrHelper = TeamPlayerAttrHelper::create();
    m_pAttrHelper->retain();
    m_pAttrHelper->attachToWidgetWithRoot(pRoot, kBoxAttr);

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    // The switch can show only boxes registered here, so a new page needs its box in this list as
    // well as a branch in onSelectItem.
    for (const char* pszBox : {kBoxEquip, kBoxAttr, kBoxCombination, kBoxCombinationNone, kBoxInfo})
        m_pBoxSwitch->registerUIWidgetByName(pszBox, pRoot);
    m_pBoxSwitch->switchToWidgetByName(kBoxAttr);

    m_pTabBar = CCTabBarAutoAlign::create("", pRoot, "ImageView_TabRoleAtr", "ImageView_TabRoleInfo",
                                          "ImageView_TabRoleEquip", "ImageView_Combination", nullptr);
    m_pTabBar->retain();
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("Label_RoleAtr", "Label_RoleInfo", "Label_RoleEquip", "Label_Combination", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    m_pTabBar->update();
    // The combination tab starts hidden; setTeamHeadsVo has to hide it again because it first
    // shows all tabs.
    m_pTabBar->setTabIndexShowState(false, kTabCombination);

    const CCSize box = m_pEquipLayer->getSize();
    // The grid reads its cells from m_dataSource, a member of this panel, so listEquips changes
    // that list and then reloads the grid.
    m_pEquipGrid = CellView::create(&m_dataSource, box);
    m_pEquipGrid->setAnchorPoint(CCPointZero);
    m_pEquipGrid->setPosition(CCPointZero);
    m_pEquipGrid->setViewSize(box);
    m_pEquipGrid->setDirection(kCCScrollViewDirectionExVertical);
    m_pEquipGrid->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pEquipGrid->setDelegate(this);
    m_pEquipLayer->addNode(m_pEquipGrid);

    m_pResBar = GameResBar::create(ResBarBoxes().gold());
    if (m_pResBar) m_pTeamPlayerRes->addNode(m_pResBar);
    return true;
}

void TeamPlayerPanel::listen(bool bListen)
{
    // Repeated calls with the same value stop here, so each registration is matched by one removal
    // however often the panel enters and leaves.
    if (bListen == m_bListening) return;
    m_bListening = bListen;
    if (bListen) {
        if (m_pAttributePanel) m_pAttributePanel->clickEvents().addNotifyInterface(this);
        Singleton<BackpackManager>::instance()->getBackServeNotify().addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<MstKingManager>::instance()->getNotifyContainer().addNotifyInterface(this);
        return;
    }
    if (m_pAttributePanel) m_pAttributePanel->clickEvents().removeNotifyInterface(this);
    // Removal uses peekInstance and a null test, so a manager that no longer exists is skipped and
    // not created again just to unregister from it.
    if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance())
        pBackpack->getBackServeNotify().removeNotifyInterface(this);
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    if (PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance())
        pRoster->m_attributeEvents.removeNotifyInterface(this);
    if (MstKingManager* pKings = Singleton<MstKingManager>::peekInstance())
        pKings->getNotifyContainer().removeNotifyInterface(this);
}

void TeamPlayerPanel::onEnter()
{
    CCAutoUILayer::onEnter();
    if (!m_pInfoHelper) return;
    listen(true);
    // The tab may have been chosen while the panel was detached, when onSelectItem keeps the skill
    // touches off. They are turned on here if the information tab is the current one.
    m_pInfoHelper->switchSkillTouchCheck(m_nTabIndex == kTabInfo);
    m_pInfoHelper->onOpen();
    std::vector<long long> units;
    Singleton<FormationManager>::instance()->getTargetIdListOwn(units);
    // The sheet receives the player's list of units before it is opened.
    m_pAttributePanel->resetIdVec(units);
    m_pAttributePanel->onOpen();
    m_pAttributePanel->setRolePanelType(kRoleAttrPanelTeam);
    Singleton<AchievementManager>::instance()->reqSendGetPetAchievements();
    GameNotify::postNotification(GuideEvent::TeamPlayerPanel_onEnter_EquipTabButton,
                                 TeamShared::rendererOf(bindWidget<Widget>(getRootUIWidget(), "Label_RoleEquip")),
                                 nullptr);
}

void TeamPlayerPanel::onExit()
{
    CCAutoUILayer::onExit();
    // This is the same test as in onEnter, so only what was opened there is closed here.
    if (!m_pInfoHelper) return;
    listen(false);
    m_pInfoHelper->switchSkillTouchCheck(false);
    m_pAttributePanel->onClose();
}

void TeamPlayerPanel::setTeamHeadsVo(TeamHeadsVo* pHead)
{
    // The head is retained even when the layout is incomplete, since later refreshes read the id
    // and the king flag from it.
    retainInto(m_pHeadVo, pHead);
    if (!pHead || !m_pInfoHelper) return;
    m_pAttributePanel->setThemeHeadVo(pHead);
    // The tabs hidden for the previous head are brought back first. Without this, viewing a hero
    // not owned would leave the next owned hero with the information tab alone.
    m_pTabBar->showAllTabs();
    m_pTabBar->setTabIndexShowState(false, kTabCombination);
    if (pHead->getIsRole()) {
        // For the king the head's collect count serves as the base id of the record. A missing row
        // is logged and the helper gets null, while level and job come from the role itself.
        MstKingVo* pKing = MstKingTable::sharedTable()
                               ? MstKingTable::sharedTable()->indexMstKingVoByBaseId(pHead->getCollectCount())
                               : nullptr;
        if (!pKing) CCLog("TeamPlayerPanel: king %d has no MstKingConfig row", pHead->getCollectCount());
        m_pInfoHelper->setMstKingVo(pKing);
        m_nLevel = TeamShared::roleInt(RoleKey::kLevel);
        m_nJob = TeamShared::roleInt(RoleKey::kJob);
    } else {
        PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
        PetBaseAttrVo* pPet = pRoster->getPetBaseVoByBaseId(pHead->getBaseId());
        m_pInfoHelper->setPetBaseAttrVo(pPet);
        // Id 0 means the hero is not owned, so no lookup is made. An id other than 0 that the
        // roster does not know is logged and then treated the same way.
        PetElementVo* pOwned = pHead->getId() != 0 ? pRoster->getPetElementVoByTargetIdFromServer(pHead->getId()) : nullptr;
        if (pHead->getId() != 0 && !pOwned)
            CCLog("TeamPlayerPanel: no owned hero has id %lld; shown as a hero not owned", pHead->getId());
        if (!pOwned) {
            // A hero not owned: its information alone.
            for (int nTab : {kTabAttr, kTabEquip, kTabCombination}) m_pTabBar->setTabIndexShowState(false, nTab);
            m_pTabBar->setSelectPage(kTabInfo);
            // Returning here skips the equipment list and the attributes, which need an owned
            // unit.
            return;
        }
        m_nLevel = pOwned->getIntAttribute(RoleKey::kLevel);
        m_nJob = pPet ? pPet->getJob() : 0;
    }
    // Job and level stay in members so that backGoodsUpdate can list the equipment again without
    // looking the unit up.
    listEquips(m_nJob, m_nLevel);
    m_pAttrHelper->setAttribute(pHead->getId(), pHead->getIsRole());
    // A negative id forces the information tab; otherwise the tab last used is kept from one hero
    // to the next.
    if (pHead->getId() < 0) m_nTabIndex = kTabInfo;
    m_pTabBar->setSelectPage(m_nTabIndex);
}

void TeamPlayerPanel::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    // The index is stored before the early return because onEnter and setTouchEnable read it
    // later.
    m_nTabIndex = nIndex;
    if (!m_pBoxSwitch) return;
    if (nIndex == kTabAttr) {
        m_pBoxSwitch->switchToWidgetByName(kBoxAttr);
        if (m_pHeadVo) m_pAttrHelper->setAttribute(m_pHeadVo->getId(), m_pHeadVo->getIsRole());
        m_pInfoHelper->switchSkillTouchCheck(false);
        // The grid's touches follow its page: on with the equipment tab, off with the others, so a
        // hidden grid does not react.
        if (m_pEquipGrid) m_pEquipGrid->setTouchEnabled(false);
    } else if (nIndex == kTabEquip) {
        m_pBoxSwitch->switchToWidgetByName(kBoxEquip);
        m_pInfoHelper->switchSkillTouchCheck(false);
        if (m_pEquipGrid) m_pEquipGrid->setTouchEnabled(true);
        GameNotify::postNotification(GuideEvent::TeamPlayerPanel_onSelectItem_EquipTabButton, nullptr, nullptr);
        GameNotify::postNotification(GuideEvent::TeamPlayerPanel_onSelectItem_pLoadButton, TeamShared::rendererOf(m_pLoadButton),
                                     nullptr);
    } else {
        m_pBoxSwitch->switchToWidgetByName(kBoxInfo);
        // With no parent the panel is not on show yet, so the skill touches stay off and onEnter
        // turns them on.
        m_pInfoHelper->switchSkillTouchCheck(getParent() != nullptr);
        if (m_pEquipGrid) m_pEquipGrid->setTouchEnabled(false);
    }
}

bool TeamPlayerPanel::sortEquip(Goods* pFirst, Goods* pSecond)
{
    GoodsVo* pA = pFirst->getGoodsVo();
    GoodsVo* pB = pSecond->getGoodsVo();
    // A piece with a record goes before one without. Two without records compare false both ways,
    // as std::sort requires of equal elements.
    if (!pA || !pB) return pA != nullptr && pB == nullptr;
    if (pA->getGoodsType() != pB->getGoodsType()) return pA->getGoodsType() != kGoodsTypeItem;
    // The higher order comes first, and equal orders are settled by the lower value5. Pieces with
    // order and value5 of 5 and 20, 5 and 10, and 3 and 1 end up as 5 and 10, 5 and 20, 3 and 1.
    if (pA->getOrder() != pB->getOrder()) return pA->getOrder() > pB->getOrder();
    EquipVo* pEquipA = dynamic_cast<EquipVo*>(pA);
    EquipVo* pEquipB = dynamic_cast<EquipVo*>(pB);
    return pEquipA && pEquipB && pEquipA->getValue5() < pEquipB->getValue5();
}

void TeamPlayerPanel::listEquips(int nJob, int nLevel)
{
    m_dataSource.m_equips.clear();
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    std::vector<Goods*> candidates;
    if (pMain)
        for (int nType : kEquipTypes) pMain->getEquipTypeInBackpack(nType, candidates, nJob, kAnyLevel);
    for (Goods* pGoods : candidates)
        if (pGoods->getGoodsVo() && pGoods->getGoodsVo()->getLevel() <= nLevel) m_dataSource.m_equips.push_back(pGoods);
    if (m_pNoEquipUILabel) m_pNoEquipUILabel->setVisible(m_dataSource.m_equips.empty());
    std::sort(m_dataSource.m_equips.begin(), m_dataSource.m_equips.end(), sortEquip);
    // The reload comes last, once the list is filtered and sorted, because the grid takes its
    // cells from it by index.
    if (m_pEquipGrid) m_pEquipGrid->reloadData(true);
}

void TeamPlayerPanel::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    RoleManager* pRoles = Singleton<RoleManager>::instance();
    // The unit comes from RoleManager's current selection and not from m_pHeadVo, so both buttons
    // act on whatever unit is selected there.
    const long long llUnit = pRoles->getCurrentPlayerId();
    const int nType = pRoles->getIsRole() ? kUnitRole : kUnitPet;
    if (strName == "btn_onekey_load") {
        Sound::playClick();
        Singleton<BackpackManager>::instance()->reqOneKeyLoadEquip(llUnit, nType);
        GameNotify::postNotification(GuideEvent::TeamPlayerPanel_onUIButton_pLoadButton, nullptr, nullptr);
        // The window is only looked up, so pressing the button does not create one.
        if (Team* pTeam = Singleton<Team>::peekInstance()) pTeam->showGuide();
    } else if (strName == "btn_onekey_unload") {
        Sound::playClick();
        Singleton<BackpackManager>::instance()->reqOneKeyUnloadEquip(llUnit, nType);
    }
}

void TeamPlayerPanel::itemCellTouched(CellView*, Cell* pCell)
{
    GameNotify::postNotification(GuideEvent::TeamPlayerPanel_itemCellTouched_itemCell, nullptr, nullptr);
    TeamEquipCell* pEquip = dynamic_cast<TeamEquipCell*>(pCell);
    // Filler cells carry no goods and open nothing, though the tutorial notification above has
    // already been posted for them.
    if (!pEquip || !pEquip->getGoods()) return;
    Sound::playClick();
    BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kEquip, pEquip->getGoods()});
}

void TeamPlayerPanel::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    if (!m_pInfoHelper) return;
    // Only the page on show is switched. Enabling touches while another tab is selected must not
    // wake the skill check or the grid behind it.
    if (m_nTabIndex == kTabInfo && getParent()) m_pInfoHelper->switchSkillTouchCheck(bEnable);
    if (m_nTabIndex == kTabEquip && m_pEquipGrid) m_pEquipGrid->setTouchEnabled(bEnable);
    m_pAttributePanel->setTouchEnable(bEnable);
}

bool TeamPlayerPanel::isOnUserFormation(long long llUnitId)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    FormationElementVo* pFormation = pFormations->getFormationDetailById(pFormations->getUserFormationId());
    // A formation that cannot be found counts as the unit not standing on it.
    return pFormation && pFormation->isOnFormation(std::to_string(static_cast<int>(llUnitId)), "2");
}

void TeamPlayerPanel::showHeadOf(long long llId, bool bIsRole, bool bOnBattle, int nPetBaseId)
{
    // The head is filled from one of three sources. The king flag wins and llId is then a king id;
    // otherwise a base id other than 0 is used; failing that, llId is taken as the hero's server
    // id. A call with id 77, no king flag and base id 0 therefore looks up server id 77.
    TeamHeadsVo* pHead = TeamHeadsVo::create();
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    if (bIsRole)
        pRoster->changeTeamHeadVoByMstKingId(static_cast<int>(llId), pHead);
    else if (nPetBaseId != 0)
        pRoster->changeTeamHeadVoByBaseId(nPetBaseId, pHead);
    else
        pRoster->changeTeamHeadVoByServerId(llId, pHead);
    pHead->setIsBattle(bOnBattle);
    setTeamHeadsVo(pHead);
}

void TeamPlayerPanel::onChangeTeamAttrInfo(long long llUnitId, bool bIsRole)
{
    if (bIsRole)
        showHeadOf(TeamShared::roleInt(RoleKey::kKingId), true, true, 0);
    else
        showHeadOf(llUnitId, false, isOnUserFormation(llUnitId), 0);
}

void TeamPlayerPanel::changeRolePos(long long llUnitId, UnitType eType)
{
    // The panel does not change positions itself; it passes the unit on to the listeners of
    // m_triggerEvents, among them the team window that made it. The values are captured by copy.
    m_triggerEvents.notifyInterface(
        [llUnitId, eType](ITeamPlayerTrigger* pListener) { pListener->changeRolePosTgr(llUnitId, eType); });
}

void TeamPlayerPanel::onPetFormat(long long llUnitId, UnitType eType)
{
    m_triggerEvents.notifyInterface(
        [llUnitId, eType](ITeamPlayerTrigger* pListener) { pListener->onPetFormatTgr(llUnitId, eType); });
}

void TeamPlayerPanel::offPetFormat(long long llUnitId, UnitType eType)
{
    // Unlike the other formation calls, removal goes straight to the formation manager and not
    // through the listeners.
    Singleton<FormationManager>::instance()->reqRemoveFormationSiteByTarget(llUnitId, eType);
}

void TeamPlayerPanel::changePetFormat(long long llUnitId, UnitType eType)
{
    m_triggerEvents.notifyInterface(
        [llUnitId, eType](ITeamPlayerTrigger* pListener) { pListener->changePetFormatTgr(llUnitId, eType); });
}

void TeamPlayerPanel::showUsefullEquip()
{
    // The equipment page is selected first, so it is on show when the tutorial is pointed at its
    // widget.
    if (m_pTabBar) m_pTabBar->setSelectPage(kTabEquip);
    GameNotify::postNotification(
        GuideEvent::TeamPlayerPanel_showUsefullEquip_TeamPlayerCell,
        TeamShared::rendererOf(bindWidget<Widget>(getRootUIWidget(), "Image_Guide")), nullptr);
}

void TeamPlayerPanel::initQualityUpgradeBoard()
{
    // One board is made on first use and kept until the destructor, so later upgrades reuse it.
    if (m_pQualityBoard) return;
    m_pQualityBoard = UpgradeQualityBoard::create();
    CC_SAFE_RETAIN(m_pQualityBoard);
}

void TeamPlayerPanel::upgradeRole(long long llUnitId, UnitType eType)
{
    Sound::playClick();
    // The king's id is the starting value; for a hero it is replaced by the id in the client data,
    // and a hero that lacks this data ends the call before any board is made.
    int nBaseId = TeamShared::roleInt(RoleKey::kKingId);
    if (eType != kUnitRole) {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llUnitId);
        if (!pPet || !pPet->pPetClientData) {
            CCLog("TeamPlayerPanel: no owned hero has id %lld; no quality board", llUnitId);
            return;
        }
        nBaseId = pPet->pPetClientData->getId();
    }
    initQualityUpgradeBoard();
    if (!m_pQualityBoard) return;
    // Type and id are set on every call, before the board is pushed, because the same board serves
    // the king and all heroes.
    m_pQualityBoard->setTargetType(eType);
    m_pQualityBoard->setPetBaseId(nBaseId);
    m_pQualityBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void TeamPlayerPanel::backGoodsUpdate()
{
    listEquips(m_nJob, m_nLevel);
}

void TeamPlayerPanel::updateAttribuite()
{
    m_nLevel = TeamShared::roleInt(RoleKey::kLevel);
    if (m_nTabIndex == kTabEquip) listEquips(m_nJob, m_nLevel);
    // The attributes are refilled here only while their page is on show; onSelectItem refills them
    // when the player returns to it.
    if (m_nTabIndex == kTabAttr && m_pHeadVo && m_pAttrHelper)
        m_pAttrHelper->setAttribute(m_pHeadVo->getId(), m_pHeadVo->getIsRole());
}

void TeamPlayerPanel::updatePetAttribute()
{
    if (m_pHeadVo && m_pAttrHelper) m_pAttrHelper->setAttribute(m_pHeadVo->getId(), m_pHeadVo->getIsRole());
}

void TeamPlayerPanel::backPetUpgrade(int, int, int nBaseId)
{
    Sound::play(kUpgradeSound);
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(nBaseId);
    // The server id is used here to find out whether the hero stands on the formation. The head
    // itself is looked up by base id, which showHeadOf prefers when it is not 0. A hero without an
    // owned record gets id 0.
    const long long llId = pPet && pPet->isOwned() ? pPet->pPetServerData->m_llServerId : 0;
    showHeadOf(llId, false, isOnUserFormation(llId), nBaseId);
}

void TeamPlayerPanel::backUpgradeHero(int, int, int nKingId)
{
    Sound::play(kUpgradeSound);
    // The king flag makes showHeadOf read the first argument as a king id, so the base id is
    // passed as 0 and not used.
    showHeadOf(nKingId, true, true, 0);
}
