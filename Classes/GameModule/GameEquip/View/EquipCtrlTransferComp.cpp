/*
 * Lets the player pick a source piece (down) and a receiver (up), previews the star and refine
 * levels the receiver would gain, and requests the transfer once the question is confirmed.
 * EquipManager holds both pieces and the side being chosen; taps write there first, and the table
 * and detail are then redrawn from it. A successful reply plays the move armature, then two more
 * together, and the end of the success one refreshes the page and shortly afterwards resets the
 * choice. Manager and backpack events are heard between onEnter and onExit.
 */
#include "GameModule/GameEquip/View/EquipCtrlTransferComp.h"

#include <algorithm>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlTransferComp.ExportJson";
}  // namespace GAME_UNITY_ID

namespace GAME_UNITY_ID {
// May be null; the lookups below then answer 0, so a piece without a record sorts as level,
// quality and order 0.
const GoodsVo* recordOf(const EquipMo* pPiece)
{
    return pPiece->getGoodsVo();
}

int levelOf(const EquipMo* pPiece)
{
    return recordOf(pPiece) ? recordOf(pPiece)->getLevel() : 0;
}
}  // namespace GAME_UNITY_ID

int qualityOf(const EquipMo* pPiece)
{
    return GAME_UNITY_ID::recordOf(pPiece) ? GAME_UNITY_ID::recordOf(pPiece)->getQuality() : 0;
}

int orderOf(const EquipMo* pPiece)
{
    return GAME_UNITY_ID::recordOf(pPiece) ? GAME_UNITY_ID::recordOf(pPiece)->getOrder() : 0;
}

// The increase coefficient for a star level at an equipment level, or 0 when the table or the row
// is absent. updateAttrBar subtracts two of these to get a gain.
float starCoefficient(int nLevel, int nStar)
{
    EquipUpgradeTable* pTable = EquipUpgradeTable::sharedTable();
    EquipUpgradeVo* pRule = pTable ? pTable->indexRecord(nLevel, nStar) : nullptr;
    return pRule ? pRule->getIncreaseCoefficient() : 0.0f;
}

// Unlike the star coefficient, this depends on the refine level alone, not on the piece's level.
float refineCoefficient(int nRefine)
{
    EquipRefineCostTable* pTable = EquipRefineCostTable::sharedTable();
    EquipRefineCostVo* pRule = pTable ? pTable->indexRecord(nRefine) : nullptr;
    return pRule ? pRule->getIncreaseCoefficient() : 0.0f;
}

// Both names must be registered with the switch. Emptying the box first removes the old icon when
// the side has lost its piece.
void showSidePiece(Widget* pBox, CCWidgetBoxSwitch* pSwitch, EquipMo* pPiece, const char* pszFull, const char* pszEmpty)
{
    pBox->removeAllNodes();
    pSwitch->switchToWidgetByName(pPiece ? pszFull : pszEmpty);
    if (pPiece) EquipCtrlTabComp::placeAtCentre(pBox, GoodsIcon::create(pPiece));
}

}  // namespace

// The order while a receiver is chosen: level, quality, star, then order, highest first. A level
// 40 piece with 1 star stands before a level 30 piece with 9. Equal pieces give false both ways
// round, which std::sort requires.
bool sortEquipListToTransfer(const EquipMo* pFirst, const EquipMo* pSecond)
{
    if (GAME_UNITY_ID::levelOf(pFirst) != GAME_UNITY_ID::levelOf(pSecond)) return GAME_UNITY_ID::levelOf(pFirst) > GAME_UNITY_ID::levelOf(pSecond);
    if (qualityOf(pFirst) != qualityOf(pSecond)) return qualityOf(pFirst) > qualityOf(pSecond);
    if (pFirst->getStarLevel() != pSecond->getStarLevel()) return pFirst->getStarLevel() > pSecond->getStarLevel();
    return orderOf(pFirst) > orderOf(pSecond);
}

// The order while a source is chosen puts the star level first, since stars are what it can pass
// on: 9 stars at level 30 stand before 1 star at level 40. Level, quality and order break ties.
bool sortEquipListBeTransfered(const EquipMo* pFirst, const EquipMo* pSecond)
{
    if (pFirst->getStarLevel() != pSecond->getStarLevel()) return pFirst->getStarLevel() > pSecond->getStarLevel();
    if (GAME_UNITY_ID::levelOf(pFirst) != GAME_UNITY_ID::levelOf(pSecond)) return GAME_UNITY_ID::levelOf(pFirst) > GAME_UNITY_ID::levelOf(pSecond);
    if (qualityOf(pFirst) != qualityOf(pSecond)) return qualityOf(pFirst) > qualityOf(pSecond);
    return orderOf(pFirst) > orderOf(pSecond);
}

// Null when the layout cannot be loaded or initTab fails; otherwise the tab comes back
// autoreleased and with its touches off.
EquipCtrlTransferComp* EquipCtrlTransferComp::create()
{
    return createTab<EquipCtrlTransferComp>(GAME_UNITY_ID::kLayout);
}

// Binding comes first because the table, touch check and armatures are built on the bound boxes.
// When it fails nothing further is built, and createTab releases the tab.
bool EquipCtrlTransferComp::initTab()
{
    if (!bindWidgets(getRootUIWidget(), {{"box_transfer_detail", m_pBoxNodeTouch},
                                         {"box_equip_table", m_pBoxTableView},
                                         {"box_goodsicon_up", m_pBoxGoodsIconUp},
                                         {"box_goodsicon_down", m_pBoxGoodsIconDown},
                                         {"box_cost_", m_pBoxCostItem, 1},
                                         {"lb_transfer_tips", m_pLabelTransferTips},
                                         {"img_next_starlevel", m_pImgUpgradeArrow},
                                         {"img_select_light_up", m_pImgSelectEquipUp},
                                         {"img_select_light_down", m_pImgSelectEquipDown},
                                         {"lb_equip_name", m_pLabelEquipName},
                                         {"lb_level_cur", m_pLabelCurLevel},
                                         {"lb_nextlevel_value", m_pLabelNextLevel},
                                         {"lb_tips_num", m_pLabelSelectCount},
                                         {"lb_title_tips", m_pLabelSelectTitle},
                                         {"img_next_refinelevel", m_pImgRefineArrow},
                                         {"lb_refine_curlevel", m_pLabelRefineCurLevel},
                                         {"lb_refine_nextlevel", m_pLabelRefineNextLevel},
                                         {"box_ani_move", m_pBoxAniMove},
                                         {"box_ani_up", m_pBoxAniSuccess},
                                         {"box_property_bar_", m_vAttrBarList, 1}}))
        return false;
    createTouchCheck(m_pBoxNodeTouch, this);
    createTableView(m_pBoxTableView, &m_dataSource, this);
    // The last argument shows the first name when true, the second when false. The down side
    // registers its empty box first, so true shows it empty, while the up side needs false for the
    // same result.
    m_pTableSwitch = createSwitch("box_equip_table", "box_equip_table_empty", true);
    m_pDownSwitch = createSwitch("box_goodsicon_down_empty", "box_goodsicon_down", true);
    m_pPanelSwitch = createSwitch("box_panel_content", "box_panel_empty", false);
    m_pUpSwitch = createSwitch("box_goodsicon_up", "box_goodsicon_empty_up", false);
    m_pCostSwitch = createSwitch("box_show_cost", "box_hide_cost", true);
    m_pNameSwitch = createSwitch("box_transfer_name", "box_transfer_name_empty", false);
    // Has no movement callback; it plays beside the success armature, whose end drives the next
    // step.
    m_pAniPut = addArmature(m_pBoxAniSuccess, "Put_skills");
    m_pAniSuccess = addArmature(m_pBoxAniSuccess, "Strengthen_success",
                                movementEvent_selector(EquipCtrlTransferComp::overAniFrame));
    m_pAniMove = addArmature(m_pBoxAniMove, "inheritance_stars",
                             movementEvent_selector(EquipCtrlTransferComp::overAniMove));
    return true;
}

// The table and detail are built here as well as in updateTransferPage, because the manager's
// choice or the packages may have changed while the tab was not listening.
void EquipCtrlTransferComp::onEnter()
{
    EquipCtrlTabComp::onEnter();
    Singleton<EquipManager>::instance()->m_equipEvents.addNotifyInterface(this);
    listenToPackages(this, true);
    m_pTouchCheck->setupCheck();
    updateTransferTable();
    updateTransferDetail();
    // Leaving the tab in mid-animation stops the armatures without their end callbacks clearing
    // the flag, so it is cleared on entry; otherwise the transfer button would stay dead.
    setIsPlayingAni(false);
}

// Undoes onEnter, so neither the manager nor the packages call a tab that has left the stage. The
// choice in the manager is dropped too and does not survive leaving the tab.
void EquipCtrlTransferComp::onExit()
{
    Singleton<EquipManager>::instance()->m_equipEvents.removeNotifyInterface(this);
    listenToPackages(this, false);
    m_pTouchCheck->closeCheck();
    resetTransferState();
    stopAnimations();
    EquipCtrlTabComp::onExit();
}

// Puts the boxes and the tip into their empty state and clears the manager's choice, but rebuilds
// neither the list nor the detail. A caller that stays on the page must do that afterwards, as
// updateAfterAni does.
void EquipCtrlTransferComp::resetTransferState()
{
    noteReset();
    m_pTableSwitch->switchToWidgetByName("box_equip_table");
    m_pDownSwitch->switchToWidgetByName("box_goodsicon_down_empty");
    m_pPanelSwitch->switchToWidgetByName("box_panel_empty");
    m_pUpSwitch->switchToWidgetByName("box_goodsicon_empty_up");
    m_pCostSwitch->switchToWidgetByName("box_hide_cost");
    m_pNameSwitch->switchToWidgetByName("box_transfer_name_empty");
    m_pLabelTransferTips->setText(text("20_equipCtrlTransferDownTips"));
    Singleton<EquipManager>::instance()->resetTransferState();
}

// Also run at the end of the success animation, so the prime count rises there too and not just
// when the window primes the tab.
void EquipCtrlTransferComp::updateTransferPage()
{
    notePrimed();
    updateTransferTable();
    updateTransferDetail();
}

void EquipCtrlTransferComp::updateTransferTable()
{
    rebuildTable(true);
}

void EquipCtrlTransferComp::updateTransferTableStatic()
{
    rebuildTable(false);
}

// The manager's state picks the sort order and the title, so it must be set before this is called.
// The flag is handed on to the table's reload: true when the page is primed or entered, false
// after taps and backpack changes.
void EquipCtrlTransferComp::rebuildTable(bool bFromStart)
{
    const bool bChoosingReceiver = Singleton<EquipManager>::instance()->getTransferState() == kTransferChooseReceiver;
    m_dataSource.updateSelectSource();
    // Sorting is done on a copy, which must be assigned back before reloadData, or the table would
    // show the unsorted order.
    std::vector<EquipMo*> pieces = m_dataSource.list().pieces();
    std::sort(pieces.begin(), pieces.end(), bChoosingReceiver ? sortEquipListToTransfer : sortEquipListBeTransfered);
    m_dataSource.list().assign(pieces);
    m_pTableView->reloadData(bFromStart);
    m_pTableSwitch->switchToWidgetByName(pieces.empty() ? "box_equip_table_empty" : "box_equip_table");
    // The side being chosen takes one piece, so the label goes from a red "0/1" to a green "1/1".
    showSelectCount(m_pLabelSelectCount, Singleton<EquipManager>::instance()->getTransferSelectCount(), 1);
    m_pLabelSelectTitle->setText(text(bChoosingReceiver ? "20_equipCtrlTransferUpTitle" : "20_equipCtrlTransferDownTitle"));
}

// Draws everything from the manager's present state and keeps nothing itself, so it can be called
// after any change of side or piece.
void EquipCtrlTransferComp::updateTransferDetail()
{
    const int nState = Singleton<EquipManager>::instance()->getTransferState();
    m_pImgSelectEquipDown->setVisible(nState == kTransferChooseSource);
    m_pImgSelectEquipUp->setVisible(nState == kTransferChooseReceiver);
    EquipMo* pSource = Singleton<EquipManager>::instance()->getEquipToDown();
    EquipMo* pReceiver = Singleton<EquipManager>::instance()->getEquipToUp();
    showSidePiece(m_pBoxGoodsIconDown, m_pDownSwitch, pSource, "box_goodsicon_down", "box_goodsicon_down_empty");
    showSidePiece(m_pBoxGoodsIconUp, m_pUpSwitch, pReceiver, "box_goodsicon_up", "box_goodsicon_empty_up");
    // The name and the attribute panel depend on the receiver alone; with just a source chosen,
    // its icon appears but the panel stays empty.
    if (pReceiver) {
        m_pNameSwitch->switchToWidgetByName("box_transfer_name");
        m_pPanelSwitch->switchToWidgetByName("box_panel_content");
        m_pLabelCurLevel->setText(textWith("20_equipCtrlUpgradeNormal", pReceiver->getStarLevel()));
        m_pLabelRefineCurLevel->setText(EquipCtrlCompCell::refineLevelText(pReceiver));
        if (const GoodsVo* pVo = GAME_UNITY_ID::recordOf(pReceiver)) {
            m_pLabelEquipName->setText(pVo->getName());
            m_pLabelEquipName->setColor(ColorUtils::getColor3BByType(pVo->getQuality()));
        }
        updateAttrBar(pReceiver, pSource);
    } else {
        m_pNameSwitch->switchToWidgetByName("box_transfer_name_empty");
        m_pPanelSwitch->switchToWidgetByName("box_panel_empty");
    }
    updateCostItems();
    // The common tip needs both pieces. Until then the side being chosen decides: with a source
    // set and the receiver still to pick, the up tip is shown.
    const char* pszTips = "20_equipCtrlTransferCommonTips";
    if (!pSource || !pReceiver)
        pszTips = nState == kTransferChooseReceiver ? "20_equipCtrlTransferUpTips" : "20_equipCtrlTransferDownTips";
    m_pLabelTransferTips->setText(text(pszTips));
}

// Star and refine levels are compared separately, and only a higher level of the source counts. A
// receiver with 3 stars and refine 4 and a source with 5 stars and refine 2 preview "+5" stars and
// no refine change.
void EquipCtrlTransferComp::updateAttrBar(EquipMo* pReceiver, EquipMo* pSource)
{
    m_pImgUpgradeArrow->setVisible(false);
    const int nLevel = GAME_UNITY_ID::levelOf(pReceiver);
    const int nStar = pReceiver->getStarLevel();
    const int nRefine = pReceiver->getRefineLevel();
    // Without a source both levels are 0, so neither comparison finds a gain and the panel shows
    // the receiver's present values.
    const int nSourceStar = pSource ? pSource->getStarLevel() : 0;
    const int nSourceRefine = pSource ? pSource->getRefineLevel() : 0;
    float fStarPart = 0.0f;
    if (nStar < nSourceStar) {
        m_pImgUpgradeArrow->setVisible(true);
        m_pLabelNextLevel->setText("+" + Utils::convertToString(nSourceStar));
        // Both coefficients are taken at the receiver's level, not the source's, because the stars
        // will work on the receiver. Going from 3 to 5 stars yields the coefficient at 5 less the
        // one at 3.
        fStarPart = starCoefficient(nLevel, nSourceStar) - starCoefficient(nLevel, nStar);
    }
    float fRefinePart = 0.0f;
    m_pImgRefineArrow->setVisible(nRefine < nSourceRefine);
    if (nRefine < nSourceRefine) {
        m_pLabelRefineNextLevel->setText(EquipCtrlCompCell::refineLevelText(pSource));
        fRefinePart = refineCoefficient(nSourceRefine) - refineCoefficient(nRefine);
    }
    m_pLabelNextLevel->setVisible(nStar < nSourceStar);
    m_pLabelRefineNextLevel->setVisible(nRefine < nSourceRefine);
    const float fStep = fStarPart + fRefinePart;
    // The two parts are summed into one step, applied to each attribute's base value. It is
    // captured by value, and a step of 0 still fills the rows.
    fillAttrBars(m_vAttrBarList, pReceiver,
                 [fStep](int nBase) { return EquipManager::stepGain(nBase, fStep, false); });
}

// An empty cost means there is no price, and the cost box is hidden. A price of 0 is shown only
// with both sides chosen, while a price of 500 is shown even with one side missing.
void EquipCtrlTransferComp::updateCostItems()
{
    // showResourceCost adds its icon without clearing, so old icons would pile up without this.
    for (Widget* pBox : m_pBoxCostItem) pBox->removeAllNodes();
    const std::optional<int> cost = Singleton<EquipManager>::instance()->countTransferCost();
    const bool bBothSides = Singleton<EquipManager>::instance()->getEquipToDown() && Singleton<EquipManager>::instance()->getEquipToUp();
    if (!cost || (*cost <= 0 && !bBothSides)) {
        m_pCostSwitch->switchToWidgetByName("box_hide_cost");
        return;
    }
    m_pCostSwitch->switchToWidgetByName("box_show_cost");
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Without a role the gold held counts as 0, so any cost above 0 is drawn in red.
    showResourceCost(m_pBoxCostItem[0], kRewardGold, *cost,
                     pRole ? pRole->getLongAttribute(RoleKey::kGold) : 0);
}

void EquipCtrlTransferComp::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    noteTouchBegan(bInside, location);
}

// A tap on a side's icon box makes that side the one being chosen; a tap elsewhere in the detail
// box just redraws. The touch is cleared on every path, even when it ended outside, so its start
// point cannot serve a later one.
void EquipCtrlTransferComp::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    if (bInside && touchBeganInside()) {
        if (tapHits(m_pBoxGoodsIconDown, location))
            chooseSide(kTransferChooseSource);
        else if (tapHits(m_pBoxGoodsIconUp, location))
            chooseSide(kTransferChooseReceiver);
        else {
            updateTransferTableStatic();
            updateTransferDetail();
        }
    }
    clearTouch();
}

// The state is set before the redraws because the list's order, its title and the highlight are
// read from it.
void EquipCtrlTransferComp::chooseSide(int nState)
{
    Sound::playClick();
    Singleton<EquipManager>::instance()->setTransferState(nState);
    updateTransferTableStatic();
    updateTransferDetail();
}

// Choosing works as a toggle on the current side: tapping the piece already chosen clears that
// side, another piece replaces it. The side itself does not change here.
void EquipCtrlTransferComp::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    Sound::playClick();
    EquipCtrlCompCell* pRow = dynamic_cast<EquipCtrlCompCell*>(pCell);
    EquipMo* pPiece = pRow ? pRow->getTargetEquipMo() : nullptr;
    EquipManager* pManager = Singleton<EquipManager>::instance();
    // A row the side cannot take is darkened; a tap on it says why.
    if (const char* pszWhy = pManager->transferRefusal(pPiece)) {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(text(pszWhy), gRedColor);
        return;
    }
    // A cell of another type or without a piece gives null, and with no refusal to show the tap
    // ends here.
    if (!pPiece) return;
    if (pManager->getTransferState() == kTransferChooseSource)
        pManager->setEquipToDown(pManager->checkEquipMoTransferSelected(pPiece) ? nullptr : pPiece);
    else
        pManager->setEquipToUp(pManager->checkEquipMoTransferSelected(pPiece) ? nullptr : pPiece);
    updateTransferTableStatic();
    updateTransferDetail();
}

// Buttons other than btn_transfer, and a null button, are ignored without a click sound.
void EquipCtrlTransferComp::onUIButton(Button* pButton)
{
    if (!pButton || std::string(pButton->getName()) != "btn_transfer") return;
    Sound::playClick();
    onClickTransfer();
}

// Ends silently during the animation or when a side or the price is missing. The price is tested
// for being there, not for its amount, so a transfer costing 0 can still be confirmed.
void EquipCtrlTransferComp::onClickTransfer()
{
    if (getIsPlayingAni()) return;
    EquipManager* pManager = Singleton<EquipManager>::instance();
    // Without a price the server cannot be asked.
    if (!pManager->getEquipToDown() || !pManager->getEquipToUp() ||
        !pManager->countTransferCost())
        return;
    openConfirmAlert(this, "20_equipCtrlTransferWishTips");
}

// The board is shared, so the tab takes itself off as delegate once answered. The pieces are read
// again from the manager because either may have been cleared while the question was open; then,
// as on Cancel, nothing is sent.
void EquipCtrlTransferComp::onAlert(AlertBoard* pBoard, bool bOk)
{
    if (pBoard) pBoard->setDelegate(nullptr);
    EquipMo* pSource = Singleton<EquipManager>::instance()->getEquipToDown();
    EquipMo* pReceiver = Singleton<EquipManager>::instance()->getEquipToUp();
    if (bOk && pSource && pReceiver) Singleton<EquipManager>::instance()->reqTransferEquip(pSource->getId(), pReceiver->getId());
}

void EquipCtrlTransferComp::backTransfer(const int& nResult)
{
    // Only 0 is a transfer done; the manager shows the tip of any other code, so the sides stay as chosen.
    if (nResult != 0) {
        updateTransferTableStatic();
        updateTransferDetail();
        return;
    }
    // A second success during the animation is ignored, so the armatures are not restarted
    // halfway.
    if (getIsPlayingAni()) return;
    // Set before playing, so backpack changes that arrive meanwhile do not redraw the detail
    // beneath the animation.
    setIsPlayingAni(true);
    playArmature(m_pAniMove);
}

// Movement events also report starts and loops; the next stage begins only on COMPLETE. Two
// armatures then start together, and the success one alone reports its end.
void EquipCtrlTransferComp::overAniMove(CCArmature*, MovementEventType eType, const char*)
{
    if (eType != COMPLETE) return;
    stopArmature(m_pAniMove);
    playArmature(m_pAniPut);
    playArmature(m_pAniSuccess);
}

void EquipCtrlTransferComp::overAniFrame(CCArmature*, MovementEventType eType, const char*)
{
    if (eType != COMPLETE) return;
    stopAnimations();
    // The page is refreshed at once, while both pieces are still chosen, so their new levels can
    // be seen; 0.3 seconds later updateAfterAni clears the choice.
    runAction(CCSequence::create(CCCallFunc::create(this, callfunc_selector(EquipCtrlTransferComp::updateTransferPage)),
                                 CCDelayTime::create(0.3f),
                                 CCCallFunc::create(this, callfunc_selector(EquipCtrlTransferComp::updateAfterAni)),
                                 nullptr));
    // Dropped when the sequence is started, not when it ends, so backpack changes redraw the page
    // again from here on.
    setIsPlayingAni(false);
}

// The reset must come first: the rebuilds read the manager's state and would otherwise show the
// finished transfer's pieces again.
void EquipCtrlTransferComp::updateAfterAni()
{
    resetTransferState();
    updateTransferTableStatic();
    updateTransferTable();
    updateTransferDetail();
}

// Fit for any moment, since stopArmature skips armatures that were not created, and stopping one
// that is not playing leaves it hidden.
void EquipCtrlTransferComp::stopAnimations()
{
    stopArmature(m_pAniMove);
    stopArmature(m_pAniPut);
    stopArmature(m_pAniSuccess);
}

// Which package changed does not matter, as the list and detail are redrawn in full. Changes
// skipped during the animation are caught up by the refresh in overAniFrame.
void EquipCtrlTransferComp::onGoodsUpdate(GridBackpack*)
{
    if (getIsPlayingAni()) return;
    updateTransferTableStatic();
    updateTransferDetail();
}
