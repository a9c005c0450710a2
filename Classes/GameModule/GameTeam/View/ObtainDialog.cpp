/*
 * Shows where an item or a hero's soul stones can be got, and takes the player there. A caller
 * hands in data through setGoodsData, setRoleUpdateData or setPetGetData; once the config records
 * are found, the held and needed figures are drawn and parsePetGetWay turns the list of ways into
 * row records and reloads the table. The table then calls back for cells, which are reused between
 * rows. A row's button leads to onGetWayItemClick, which closes the dialog, tells the listeners
 * and opens the screen. Between onEnter and onExit the dialog also hears the main package and
 * redraws its counts.
 */
#include "GameModule/GameTeam/View/ObtainDialog.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/SharedViews/ObtainWays.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/TeamViewConstants.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/TeamHeadsUI.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/Obtain.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kRowLayout = "Team/ObtainItem.ExportJson";
const char* const kBoxShow = "box_btn_show";
const char* const kBoxHide = "box_btn_hide";
const char* const kBarFrame = "progress_Blue.png";
const float kRowWidth = 280.0f;
const float kRowHeight = 60.0f;
const int kDimmerZ = -20;

// A package that is not there counts as nothing held, so the figures read "0/need".
int mainPackageCount(int nItemId)
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    return pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, nItemId) : 0;
}

// Ways that lead somewhere whatever the player has cleared.
bool alwaysOpen(int nKind)
{
    // Stage rows are left out on purpose of this list: setPositionId asks the map about them, as
    // it does for a kind not named here.
    return nKind == kGetWayHonor || nKind == kGetWayGoldMst || nKind == kGetWayJade || nKind == kGetWayTimeTroop ||
           nKind == kGetWayDrawExchange;
}
}  // namespace

// ---- ObTainItemCell

ObTainItemCell::~ObTainItemCell()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

ObTainItemCell* ObTainItemCell::create(TouchBox* pTouchBox)
{
    return createOn<ObTainItemCell>(pTouchBox);
}

void ObTainItemCell::initContentChildren()
{
    m_pWidgetLayer =
        TouchBoxWidgetLayer::create(kRowLayout, this, initbuttoneventselector(ObTainItemCell::initButtonEvents));
    addChild(m_pWidgetLayer);
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    bindWidgets(pRoot, {{"stronghold_Name", m_pStrongholdName},
                        {"stronghold_Id", m_pStrongholdId},
                        {"close_label", m_pClose},
                        {"BtnGoOn", m_pGoBtn}});
    // With either box missing the switch stays null. displayGoBtn and the destructor both allow
    // for that.
    if (!pRoot || !bindWidget<Widget>(pRoot, kBoxShow) || !bindWidget<Widget>(pRoot, kBoxHide)) return;
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // create hands back an autoreleased object, so the cell takes its own reference here and gives
    // it up in the destructor.
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kBoxShow, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kBoxHide, pRoot);
    m_pBoxSwitch->switchToWidgetByName(kBoxShow);
    if (m_pTouchBox) m_pTouchBox->addWidget(pRoot);
}

void ObTainItemCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("BtnGoOn", this, uibuttoneventselector(ObTainItemCell::onGoButton));
}

void ObTainItemCell::onGoButton(Button*)
{
    // The row decides nothing itself: it passes on the way and stage it was last given. The dialog
    // pointer is a plain back reference, set again each time the table asks for a cell.
    if (m_pDialog) m_pDialog->onGetWayItemClick(m_eGetWayType, static_cast<long long>(m_nPositionId));
}

// The kind must be set before this call, because a reused cell still carries the kind of its
// former row and both text and button follow from it. A kGetWayHonor row takes its title from
// titleOf and shows its button; a kGetWayPosition row whose stage is not found gets an empty text
// and no button.
void ObTainItemCell::setPositionId(int nPositionId)
{
    m_nPositionId = nPositionId;
    // Hidden first, since a reused cell may still show it from an earlier stage row; only a stage
    // that is found brings it back.
    if (m_pStrongholdId) m_pStrongholdId->setVisible(false);
    std::string strText;
    bool bKnownStage = true;
    if (m_eGetWayType == kGetWayPosition) {
        // A stage the tables lack names nothing and leads nowhere.
        PositionVo* pPosition = ObtainWays::findStage(nPositionId, "ObTainItemCell");
        bKnownStage = pPosition != nullptr;
        if (pPosition) {
            strText = ObtainWays::stageTitle(*pPosition);
            if (m_pStrongholdId) {
                m_pStrongholdId->setText("");
                m_pStrongholdId->setVisible(true);
            }
        }
    } else {
        strText = ObtainWays::titleOf(m_eGetWayType);
    }
    if (m_pStrongholdName) m_pStrongholdName->setText(strText);
    // The tests stop early: a way that is open by kind never asks the map, and neither does a
    // stage the tables lack.
    displayGoBtn(alwaysOpen(m_eGetWayType) ||
                 (bKnownStage && Singleton<MapManager>::instance()->checkPositionPass(nPositionId)));
}

void ObTainItemCell::displayGoBtn(bool bShow)
{
    // Recorded even when there is no switch, so isGoShown reports the decision and not the
    // widgets.
    m_bGoShown = bShow;
    if (m_pBoxSwitch) m_pBoxSwitch->switchToWidgetByName(bShow ? kBoxShow : kBoxHide);
}

// ---- ObtainDialog

ObtainDialog::ObtainDialog() = default;

ObtainDialog::~ObtainDialog()
{
    // The table has this dialog as data source and delegate, so it leaves its panel while the
    // dialog still exists.
    if (m_pTableView && m_pTableViewPanel) m_pTableViewPanel->removeAllNodes();
    if (m_pTouchCheck) {
        // Delegate and node are cleared before the release: if something else still holds the
        // check, it must not call back into a destroyed dialog.
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchBox);
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pTargetHead);
    CC_SAFE_RELEASE(m_pRows);
}

// Goes straight to CCNode::init, past the init of the panel bases, so the veil and the panel's
// content are both set up here.
bool ObtainDialog::init()
{
    if (!CCNode::init()) return false;
    // Its own veil: the pop-up's darker one is left out.
    addChild(BoardWidgets::createVeil(TeamViewConstants::kDimmerOpacity), kDimmerZ);
    initPanel();
    return true;
}

// The order matters: the layout is loaded first, its widgets are bound from the root, and only
// then can the touch check be made, as it needs the bound background.
void ObtainDialog::initPanel()
{
    FramePanel::initPanel();
    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ObtainDialog::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgets(pRoot, {{"panel_bg", m_pBgWidget},
                        {"head_name", m_pHeadNameLabel},
                        {"type_label", m_pTypelabel},
                        {"stone_num", m_pStoneNum},
                        {"head_icon", m_pHead_icon},
                        {"table_view", m_pTableViewPanel},
                        {"box_progress_bar", m_pBoxProgressBar}});

    m_pTouchCheck = NodeTouchCheck::create(m_pBgWidget);
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    m_pRows = CCArray::create();
    m_pRows->retain();
    // The touch check, the touch box and the row array exist before this exit because onEnter,
    // onExit and parsePetGetWay use them without a test. Only the table may stay null.
    if (!m_pTableViewPanel) return;
    m_pTableView = addBoxTable(m_pTableViewPanel, this, this);
    m_pTableView->setPosition(CCPointZero);
}

void ObtainDialog::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_423", this, uibuttoneventselector(ObtainDialog::onButtonCancel));
}

void ObtainDialog::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc)
{
    TipPanel::pushUIBoard(bHideBelow, pCallFunc, Push::kNoLoadingTip);
}

void ObtainDialog::onEnter()
{
    TipPanel::onEnter();
    // The rectangle is in world coordinates, so it is measured on entry, when the dialog has its
    // place in the scene. The flag keeps startTouch from running twice without a stopTouch
    // between.
    if (m_pTableViewPanel && !m_bTouchStarted) {
        m_pTouchBox->setTouchRect(Utils::getNodeWorldRect(m_pTableViewPanel));
        m_pTouchBox->startTouch();
        m_bTouchStarted = true;
    }
    m_pTouchCheck->setupCheck();
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // From here on changes of the main package arrive in onGoodsUpdate. onExit has to undo this,
    // or the package would keep a listener that may be gone.
    if (pMain) pMain->m_backPackEvents.addNotifyInterface(this, true);
}

void ObtainDialog::onExit()
{
    // stopTouch only answers a startTouch that took place; without a table panel the box was never
    // started.
    if (m_bTouchStarted) m_pTouchBox->stopTouch();
    m_bTouchStarted = false;
    m_pTouchCheck->closeCheck();
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    if (pMain) pMain->m_backPackEvents.removeNotifyInterface(this);
    TipPanel::onExit();
}

// Rows, the tap outside and the layout's own buttons take touches through three separate objects.
// All three change together, otherwise one of them would still react while the rest are off.
void ObtainDialog::setViewsTouchEnabled(bool bEnabled)
{
    m_pTouchBox->setToucheEnabled(bEnabled);
    m_pTouchCheck->setTouchEnable(bEnabled);
    if (getWidgetLayer()) getWidgetLayer()->setTouchEnable(bEnabled);
}

void ObtainDialog::onButtonCancel(Button*)
{
    Sound::playClick();
    close();
}

void ObtainDialog::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // A touch ending outside the background closes the dialog; one ending inside is left to the
    // buttons and the table.
    if (!bInside) close();
}

CCSize ObtainDialog::tableCellSizeForIndex(CCTableViewEx*, unsigned int)
{
    return CCSize(kRowWidth, kRowHeight);
}

unsigned int ObtainDialog::numberOfCellsInTableView(CCTableViewEx*)
{
    return m_pRows ? m_pRows->count() : 0;
}

CCTableViewCell* ObtainDialog::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    // dequeueCell gives null when no cell is free for reuse; the cast passes the null on and a new
    // cell is made on the shared touch box.
    ObTainItemCell* pCell = dynamic_cast<ObTainItemCell*>(pTable->dequeueCell());
    if (!pCell) pCell = ObTainItemCell::create(m_pTouchBox);
    pCell->setDialog(this);
    if (nIndex < m_pRows->count()) {
        ObtainItemCellDataHelper* pRow = static_cast<ObtainItemCellDataHelper*>(m_pRows->objectAtIndex(nIndex));
        // Kind before stage: setPositionId reads the kind to choose the text and the button.
        pCell->setGetWayType(pRow->getGetWayType());
        pCell->setPositionId(pRow->getPosId());
    }
    return pCell;
}

// Holding 3 of 12 gives 0.25, 15 of 12 gives 1, and a need of 0 gives 1. The first test also keeps
// the division away from zero, and the casts keep it from being cut to a whole number.
float ObtainDialog::barFraction(int nHave, int nNeed)
{
    if (nNeed <= 0 || nHave >= nNeed) return 1.0f;
    return static_cast<float>(nHave) / static_cast<float>(nNeed);
}

float ObtainDialog::getBarPercent()
{
    GameLoadingBar* pBar = nullptr;
    // The bar is looked up in its panel and not kept in a field, because showCounts replaces it on
    // each call. It is the first node there, as the panel is emptied before one is added.
    if (m_pBoxProgressBar && m_pBoxProgressBar->getNodes() && m_pBoxProgressBar->getNodes()->count() > 0)
        pBar = dynamic_cast<GameLoadingBar*>(m_pBoxProgressBar->getNodes()->objectAtIndex(0));
    return pBar ? pBar->getPercent() : -1.0f;
}

// The text gives the true numbers while the bar stops at full: 15 held against 12 reads "15/12"
// with a bar of 1.
void ObtainDialog::showCounts(int nHave, int nNeed)
{
    if (m_pStoneNum) m_pStoneNum->setStringValue(std::to_string(nHave) + "/" + std::to_string(nNeed));
    if (!m_pBoxProgressBar) return;
    m_pBoxProgressBar->removeAllNodes();
    GameLoadingBar* pBar =
        GameLoadingBar::create(kBarFrame, m_pBoxProgressBar->getSize().width, TeamViewConstants::kBarHeight);
    if (!pBar) return;
    pBar->setPercent(barFraction(nHave, nNeed));
    m_pBoxProgressBar->addNode(pBar);
}

// Both the item and its record must exist before anything is written; otherwise the dialog keeps
// what it showed before. A missing type row is milder and only blanks the type text.
void ObtainDialog::showItem(int nItemId, int nNeed)
{
    ItemMo* pItem = ItemMo::create(nItemId);
    ItemVo* pRecord = ItemVo::sharedVo(nItemId);
    if (!pItem || !pRecord) {
        CCLog("ObtainDialog: item %d has no ItemConfig row; nothing shown", nItemId);
        return;
    }
    ItemTypeConfigVo* pType = ItemTypeConfigVo::sharedVo(pRecord->getType());
    if (m_pTypelabel) m_pTypelabel->setText(pType ? pType->getName() : "");
    if (m_pHeadNameLabel) {
        m_pHeadNameLabel->setText(pRecord->getName());
        m_pHeadNameLabel->setColor(pRecord->getQualityColor());
    }
    showCounts(mainPackageCount(nItemId), nNeed);
    if (m_pHead_icon) {
        m_pHead_icon->removeAllNodes();
        GoodsIcon* pIcon = GoodsIcon::create(pItem);
        if (pIcon) {
            pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
            m_pHead_icon->addNode(pIcon);
        }
    }
    parsePetGetWay(pRecord->getPositionId());
}

void ObtainDialog::setGoodsData(int nItemId, int nNeed)
{
    // Remembered so that onGoodsUpdate can repeat the call with a fresh count: with a need of 20,
    // "7/20" becomes "10/20" after three more arrive. The head-based setters do not store anything
    // here.
    m_nShownItemId = nItemId;
    m_nShownNeed = nNeed;
    showItem(nItemId, nNeed);
}

// Finds the stone id and the number needed by one of two routes, then shows them like any other
// item. The king is looked up by king id and quality from the role data, a hero by base id and
// quality identity from the enlist manager. A missing growth row is logged and leaves the dialog
// as it was.
void ObtainDialog::setRoleUpdateData(TeamHeadsVo* pHead)
{
    if (!pHead) return;
    int nStoneId = 0;
    int nStoneNum = 0;
    if (pHead->getIsRole()) {
        RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
        const int nKingId = pRole ? pRole->getIntAttribute(RoleKey::kKingId) : 0;
        const int nIdentity = pRole ? pRole->getIntAttribute(RoleKey::kKingQuality) : 0;
        MstKingGrowConfigVo* pGrow = MstKingGrowConfigTable::sharedTable()
                                         ? MstKingGrowConfigTable::sharedTable()->indexRecord(nKingId, nIdentity)
                                         : nullptr;
        if (!pGrow) {
            CCLog("ObtainDialog: MstKingGrowConfig has no row for king %d at %d; nothing shown", nKingId, nIdentity);
            return;
        }
        // Written into the caller's object, so the head keeps the king's current quality after
        // this call.
        pHead->setQuality(nIdentity);
        nStoneId = pGrow->getConStoneId();
        nStoneNum = pGrow->getConStoneNum();
    } else {
        const int nIdentity = Singleton<PetEnlistManager>::instance()->getPetQualityIdentityByBaseId(pHead->getBaseId());
        PetGrowUpRateVo* pGrow = PetGrowUpRateTable::indexRecord(pHead->getBaseId(), nIdentity);
        if (!pGrow) {
            CCLog("ObtainDialog: PetGrowConfig has no row for hero %d at %d; nothing shown", pHead->getBaseId(),
                  nIdentity);
            return;
        }
        nStoneId = pGrow->getConStoneId();
        nStoneNum = pGrow->getConStoneNum();
    }
    showItem(nStoneId, nStoneNum);
    pHead->setIsBattle(false);
}

// Unlike showItem, the held count comes from the head itself and not from the main package; the
// need, the name and the list of ways come from the hero's base row.
void ObtainDialog::setPetGetData(TeamHeadsVo* pHead)
{
    PetBaseAttrVo* pPet = pHead ? PetBaseAttrTable::indexRecord(pHead->getBaseId()) : nullptr;
    if (!pPet) {
        CCLog("ObtainDialog: hero %d has no PetConfig row; nothing shown", pHead ? pHead->getBaseId() : 0);
        return;
    }
    if (m_pHeadNameLabel) {
        m_pHeadNameLabel->setText(pPet->getName() + Singleton<LocalString>::instance()->getStringByKey("5_soulStone"));
        m_pHeadNameLabel->setColor(ColorUtils::getColor3BByType(pHead->getQuality() + 1));
    }
    showCounts(pHead->getCollectCount(), pPet->getSoulStoneNum());
    if (m_pHead_icon) {
        m_pHead_icon->removeAllNodes();
        if (TeamHeadsUI* pIcon = TeamHeadsUI::createWithSoulStone(pHead)) {
            pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
            m_pHead_icon->addNode(pIcon);
        }
    }
    parsePetGetWay(pPet->getPositionId());
}

// The rows are complete before reloadData, which makes the table ask for the count and cells
// again. Three parsed ways give a count of 3 and cells 0 to 2; a list that yields none empties the
// table.
void ObtainDialog::parsePetGetWay(const std::string& strList)
{
    m_pRows->removeAllObjects();
    for (const ObtainWays::Row& row : ObtainWays::parseList(strList)) {
        ObtainItemCellDataHelper* pRow = ObtainItemCellDataHelper::create();
        pRow->setGetWayType(static_cast<EnumSoulStoneGetWay>(row.nKind));
        pRow->setPosId(row.nPositionId);
        // The array retains the autoreleased record, which then lives until the next list replaces
        // it.
        m_pRows->addObject(pRow);
    }
    if (m_pTableView) m_pTableView->reloadData(true);
}

void ObtainDialog::onGetWayItemClick(EnumSoulStoneGetWay eType, long long llPositionId)
{
    // close may drop the last outside reference, yet the listeners are still to be told. This
    // retain keeps the dialog alive until the matching release, after which no member may be
    // touched.
    retain();
    close();
    m_obtainEvents.notifyInterface([](IObtainDialogEvent* pListener) { pListener->onObtainDialogClose(); });
    Sound::playClick();
    switch (eType) {
        case kGetWayPosition:
            // Only the stage way closes the team board, and only when there is one; the other ways
            // leave it as it is.
            if (Team* pTeam = Singleton<Team>::peekInstance()) pTeam->close();
            BoardRoutes::open(routes::StageMap{static_cast<int>(llPositionId)});
            break;
        case kGetWayHonor: ObtainWays::openHonorShop(); break;
        case kGetWayGoldMst: ObtainWays::openGoldMonsterList(); break;
        case kGetWayJade: ObtainWays::openJadeShop(); break;
        case kGetWayTimeTroop: BoardRoutes::open(routes::LimitActivity{routes::LimitActivity::kAlone, 0}); break;
        case kGetWayDrawExchange: ObtainWays::openDrawExchangeShop(); break;
        // A kind without a case still closes the dialog and tells the listeners, but opens no
        // screen.
        default: break;
    }
    release();
}

void ObtainDialog::onGoodsUpdate(GridBackpack* pPackage)
{
    // The held counts of items are read from the main package alone, so changes in other packages
    // are ignored.
    if (!pPackage || pPackage->getPackageType() != kPackageMain) return;
    if (!m_pTargetHead) {
        // No board names a head: the item last shown shows its new count.
        if (m_nShownItemId != 0) showItem(m_nShownItemId, m_nShownNeed);
        return;
    }
    // Ownership is asked anew on each change: a hero gained since the last draw moves from the
    // soul stone view to the stones for the next quality.
    if (m_pTargetHead->getIsRole() || Singleton<PetEnlistManager>::instance()->checkHasPet(m_pTargetHead->getBaseId()))
        setRoleUpdateData(m_pTargetHead);
    else
        setPetGetData(m_pTargetHead);
}

// The dialog holds a reference to the head and gives it up in the destructor. Setting a head draws
// nothing by itself; it makes later package changes redraw that head in place of the remembered
// item.
void ObtainDialog::setTargetTeamHeadsVo(TeamHeadsVo* pHead)
{
    retainInto(m_pTargetHead, pHead);
}
