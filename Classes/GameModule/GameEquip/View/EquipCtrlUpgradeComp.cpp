/*
 * Runs the star upgrade of one chosen equip piece. setSelectEquipMo fills the detail for a piece
 * and hands it to the manager; onClickUpgradeOnce checks the piece and its cost and sends a
 * request; backUpgradeNew takes the reply and either plays the success animation or refreshes the
 * piece. The automatic mode is a timer whose ticks call onClickUpgradeOnce, held back by the
 * waiting flag while a reply is due. Whether crystal replaces the stones is kept in the manager,
 * not in the tab. The timer's callbacks are set in onEnter and must be dropped in onExit.
 */
#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameEquip/View/EquipViewShared.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlUpgradeComp.ExportJson";
const int kRewardCrystal = 3;
}  // namespace GAME_UNITY_ID

namespace GAME_UNITY_ID {
// Null for a null piece and also for goods whose record is not an EquipVo, so callers need just
// one test before they read levels or limits.
EquipVo* recordOf(EquipMo* pPiece)
{
    return pPiece ? dynamic_cast<EquipVo*>(pPiece->getGoodsVo()) : nullptr;
}
}  // namespace GAME_UNITY_ID

// Looks a rule up by the piece's level and the star to reach. Null when the table is absent or has
// no such row.
EquipUpgradeVo* starRule(int nLevel, int nStar)
{
    EquipUpgradeTable* pTable = EquipUpgradeTable::sharedTable();
    return pTable ? pTable->indexRecord(nLevel, nStar) : nullptr;
}

// The rule of the piece's next star; null at the ceiling or without a rule.
EquipUpgradeVo* nextStarRule(EquipMo* pPiece)
{
    EquipVo* pVo = GAME_UNITY_ID::recordOf(pPiece);
    // With a ceiling of 5, a piece at star 4 gets the rule of star 5, while one at star 5 gets
    // null.
    if (!pVo || pPiece->getStarLevel() >= pVo->getStrengtheMaxLevel()) return nullptr;
    return starRule(pVo->getLevel(), pPiece->getStarLevel() + 1);
}

// The "itemId_count" entries of a cost, in order; entries of another shape are left out.
std::vector<std::pair<int, int>> costEntries(const std::string& strCosts)
{
    // For example "101_3|102_5" gives (101, 3) and (102, 5). An entry such as "101" splits into
    // one field and is dropped.
    std::vector<std::pair<int, int>> entries;
    Utils::StringDeque parts;
    Utils::split(strCosts, "|", parts, true);
    for (const std::string& strEntry : parts) {
        Utils::StringDeque fields;
        Utils::split(strEntry, "_", fields, true);
        if (fields.size() == 2) entries.emplace_back(Utils::converToInt(fields[0]), Utils::converToInt(fields[1]));
    }
    return entries;
}

}  // namespace

EquipCtrlUpgradeComp::~EquipCtrlUpgradeComp()
{
    // The timer is null when initTab gave up before creating it, for example after a widget failed
    // to bind.
    if (m_pTimer) {
        m_pTimer->resetTimer(kAutoTicks, kAutoInterval);
        m_pTimer->setSecondCallBack(nullptr);
        m_pTimer->setCompletetCallBack(nullptr);
    }
    CC_SAFE_RELEASE(m_pTimer);
}

EquipCtrlUpgradeComp* EquipCtrlUpgradeComp::create()
{
    return createTab<EquipCtrlUpgradeComp>(GAME_UNITY_ID::kLayout);
}

bool EquipCtrlUpgradeComp::initTab()
{
    if (!initPieceTab(&m_dataSource, "successful_word")) return false;
    // A failed binding ends the set-up here, before the timer, the level switch and the bless
    // armature exist.
    if (!bindWidgets(getRootUIWidget(), {{"cb_upgrade_crystal", m_pCheckBoxUpgradeCrystal},
                                         {"box_bless_progress", m_pBoxBlessBar},
                                         {"lb_bless_value", m_pLabelBlessValue},
                                         {"btn_upgrade_auto", m_pBtnAutoUpgrade},
                                         {"lb_level_max", m_pLabelMaxLevel},
                                         {"box_ani_bless", m_pBoxAniBless}}))
        return false;
    m_pCheckBoxUpgradeCrystal->addEventListenerCheckBox(
        this, checkboxselectedeventselector(EquipCtrlUpgradeComp::checkBoxSelectState));
    const CCSize barSize = m_pBoxBlessBar->getSize();
    // The bar takes the size of its box and is centred in it: a box of 200 by 20 puts the bar's
    // middle at (100, 10). The bar may be null, which setSelectEquipMo tests again before it sets
    // the percentage.
    m_pBlessBar = GameLoadingBar::create("progress_golden.png", barSize.width, barSize.height);
    if (m_pBlessBar) {
        m_pBlessBar->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pBlessBar->setPosition(ccp(barSize.width / 2, barSize.height / 2));
        m_pBoxBlessBar->addNode(m_pBlessBar);
    }

    m_pLevelSwitch = createSwitch("box_img_max_level", "box_normal_level", false);

    m_pTimer = CommonSecondTimer::create(kAutoTicks, kAutoInterval);
    // This reference belongs to the tab and is given back in the destructor. It lets the timer be
    // reset and started again for each automatic run.
    m_pTimer->retain();

    m_pAniBless = addArmature(m_pBoxAniBless, "strengthening_experience",
                              movementEvent_selector(EquipCtrlUpgradeComp::overAniBless));
    return true;
}

void EquipCtrlUpgradeComp::onEnter()
{
    EquipCtrlPieceTab::onEnter();
    // The timer's calls hold this tab: set while it is on stage only, so the tab and its timer can go.
    m_pTimer->setSecondCallBack(CCCallFunc::create(this, callfunc_selector(EquipCtrlUpgradeComp::onTimerSecondCallback)));
    m_pTimer->setCompletetCallBack(
        CCCallFunc::create(this, callfunc_selector(EquipCtrlUpgradeComp::onTimerCompleteCallback)));
    // Paired with listen(false) in onExit, so the tab hears of changes only while it is on stage.
    listen(true);
    onDefaultSelectEquip();
    // Button presses are ignored while this flag is set, so each visit has to begin with it
    // cleared.
    setIsPlayingAni(false);
}

void EquipCtrlUpgradeComp::onExit()
{
    EquipCtrlPieceTab::onExit();
    // The alert board is shared, so it is closed only if its delegate is this tab. A question
    // opened by another owner stays open.
    if (AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance())
        if (pAlert->getDelegate() == this) pAlert->onClose();
    listen(false);
    // Done before the callbacks are dropped below, while the timer can still be asked whether it
    // runs. resetUpgradeState repeats the call and then finds nothing to stop.
    stopAutoIfRunning();
    Singleton<EquipManager>::instance()->setEquipMoUpgrade(nullptr);
    resetUpgradeState();
    stopAnimations();
    // Tab, timer and call form a ring, since the tab retains the timer and a CCCallFunc retains
    // its target. Dropping both calls opens the ring, and without this the tab could not be
    // destroyed.
    m_pTimer->setSecondCallBack(nullptr);
    m_pTimer->setCompletetCallBack(nullptr);
}

// Brings the page back to its state without a piece. It also ends an automatic run, which would
// otherwise go on ticking with nothing to upgrade.
void EquipCtrlUpgradeComp::resetUpgradeState()
{
    noteReset();
    stopAutoIfRunning();
    resetPieceState();
    m_pLevelSwitch->switchToWidgetByName("box_normal_level");
}

void EquipCtrlUpgradeComp::onDefaultSelectEquip()
{
    notePrimed();
    int nCount = 0;
    // A false result is handled as an empty list: no piece is selected, the table is still
    // reloaded so that old rows vanish, and the count stays at 0.
    if (!rebuildList(m_dataSource, m_pTableSwitch)) {
        setSelectEquipMo(nullptr);
        m_pTableView->reloadData(true);
    } else {
        EquipCtrl* pCtrl = Singleton<EquipCtrl>::instanceInit();
        if (pCtrl->getEnterType() == EquipCtrl::kEnterUpgradeTarget) {
            const int nIndex = m_dataSource.list().indexOf(pCtrl->getTargetEquip());
            // Set before the reload, so that the rows built by it can already show which one is
            // chosen.
            m_dataSource.setSelectIndex(nIndex);
            m_pTableView->reloadData(false);
            // The chosen row at the top of the view, as far as the list allows.
            const float fView = m_pTableView->getViewSize().height;
            const float fContent = m_pTableView->getContentSize().height;
            // The largest offset allowed. It is 0 for a list longer than the view; for a shorter
            // one it is the gap that keeps the rows at the top, such as 100 for a view of 400 and
            // a content of 300.
            const float fBound = fView > fContent ? fView - fContent : 0;
            // Supposing rows of 100, a view of 400 and a content of 1000, row 2 gives -600 + 200 =
            // -400. Row 8 would give 200 and is cut to 0, the end of the list. A negative index
            // counts as row 0.
            const float fY = std::min(fView - fContent + std::max(nIndex, 0) * EquipCtrlUpgradeDataSource::kCellHeight,
                                      fBound);
            m_pTableView->setContentOffset(ccp(0, fY), false);
            setSelectEquipMo(pCtrl->getTargetEquip());
        } else {
            setSelectEquipMo(m_dataSource.list().at(m_dataSource.getSelectIndex()));
            m_pTableView->reloadData(true);
        }
        nCount = 1;
    }
    showSelectCount(m_pLabelSelectCount, nCount, 1);
}

// The one way to change the piece shown. It stores the piece in the tab and in the manager, then
// redraws star, attributes, cost and bless value together. A piece without a record clears the
// page instead.
void EquipCtrlUpgradeComp::setSelectEquipMo(EquipMo* pPiece)
{
    setTargetEquipMo(pPiece);
    Singleton<EquipManager>::instance()->setEquipMoUpgrade(pPiece);
    EquipVo* pVo = GAME_UNITY_ID::recordOf(pPiece);
    if (!pVo) {
        resetUpgradeState();
        updateCostItems();
        return;
    }
    showPiece(pPiece);
    const int nStar = pPiece->getStarLevel();
    const int nMax = pVo->getStrengtheMaxLevel();
    m_pImgUpgradeArrow->setVisible(nStar < nMax);
    m_pLabelCurLevel->setText(textWith("20_equipCtrlUpgradeNormal", nStar));
    m_pLabelMaxLevel->setText(textWith("20_equipCtrlLevelLimit", nMax));
    // At the ceiling the box with the maximum replaces the normal one, and the next-star label
    // keeps its old text because it is not visible then.
    if (nStar >= nMax) {
        m_pLevelSwitch->switchToWidgetByName("box_img_max_level");
    } else {
        m_pLevelSwitch->switchToWidgetByName("box_normal_level");
        m_pLabelNextLevel->setText(textWith("20_equipCtrlUpgradeNormal", nStar + 1));
    }
    updateAttrBar();
    m_pCostSwitch->switchToWidgetByName("box_show_cost");
    updateCostItems();

    m_pLabelBlessValue->setText(Utils::convertToString(pPiece->getBlessValue()));
    EquipBlessValueTable* pBless = EquipBlessValueTable::sharedTable();
    EquipBlessValueVo* pBlessRow = pBless ? pBless->indexRecord(nStar) : nullptr;
    // At least 1, so that a missing row or a maximum of 0 cannot cause a division by zero.
    const int nMaxBless = std::max(pBlessRow ? pBlessRow->getMaxBlessValue() : 0, 1);
    // A bless value of 30 with a maximum of 120 fills 0.25 of the bar. Without a row the same 30
    // is divided by 1, and the cap brings the result back to a full bar.
    if (m_pBlessBar) m_pBlessBar->setPercent(std::min(static_cast<float>(pPiece->getBlessValue()) / nMaxBless, 1.0f));
}

void EquipCtrlUpgradeComp::updateAttrBar()
{
    EquipMo* pPiece = m_pTargetEquipMo;
    EquipVo* pVo = GAME_UNITY_ID::recordOf(pPiece);
    if (!pVo) {
        fillAttrBars(m_vAttrBarList, nullptr, nullptr);
        return;
    }
    const int nStar = pPiece->getStarLevel();
    // At the ceiling no star follows: the values stand alone.
    float fStep = 0.0f;
    // The order of the two tests matters: nextStarStep is asked only below the ceiling, and it
    // writes fStep, which the gain function below copies. If it fails, the bars show a rise of 0.
    if (nStar >= pVo->getStrengtheMaxLevel() || !EquipManager::nextStarStep(pVo->getLevel(), nStar, fStep)) {
        fillAttrBars(m_vAttrBarList, pPiece, [](int) { return 0; });
        return;
    }
    fillAttrBars(m_vAttrBarList, pPiece,
                 [fStep](int nBase) { return EquipManager::stepGain(nBase, fStep, true); });
}

void EquipCtrlUpgradeComp::updateCostItems()
{
    // The check box follows the manager's flag and not the last touch, so a tick that the player
    // then refuses to confirm disappears again here.
    m_pCheckBoxUpgradeCrystal->setSelectedState(Singleton<EquipManager>::instance()->getUpgradeWithCrystal());
    for (Widget* pBox : m_pBoxCostItem) pBox->removeAllNodes();
    // The tag carries the base id of the stone on show. It is cleared first because the crystal
    // cost and the early return below leave no stone in the box.
    m_pBoxCostItem[1]->setTag(0);
    EquipUpgradeVo* pRule = nextStarRule(m_pTargetEquipMo);
    if (!pRule) return;
    showResourceCost(m_pBoxCostItem[0], kRewardGold, pRule->getSilverPrice(),
                     roleValue(RoleKey::kGold));
    // Crystal takes the place of the stones in the second box. The gold in the first box is shown
    // either way.
    if (Singleton<EquipManager>::instance()->getUpgradeWithCrystal()) {
        showResourceCost(m_pBoxCostItem[1], GAME_UNITY_ID::kRewardCrystal, pRule->getCostCrystal(), roleValue(RoleKey::kCrystal));
        return;
    }
    for (const auto& entry : costEntries(pRule->getCost_items())) {
        ItemVo* pItem = ItemVo::sharedVo(entry.first);
        if (!pItem) continue;
        GoodsIconSyn* pIcon = GoodsIconSyn::create(pItem);
        pIcon->showFrameBg(false);
        pIcon->setNum(EquipViewShared::heldInMainPackage(entry.first), entry.second);
        placeAtCentre(m_pBoxCostItem[1], pIcon);
        m_pBoxCostItem[1]->setTag(static_cast<int>(pItem->getBaseId()));
    }
}

// Answers whether stones stand in the way. It is true where there is nothing to compare: no piece,
// payment in crystal, no rule or no entry. Otherwise the held count is set against the first
// entry, so with 3 needed, 3 held is enough and 2 is not.
bool EquipCtrlUpgradeComp::checkUpgradeStoneEnough() const
{
    if (!m_pTargetEquipMo || Singleton<EquipManager>::instance()->getUpgradeWithCrystal()) return true;
    EquipUpgradeVo* pRule = nextStarRule(m_pTargetEquipMo);
    if (!pRule) return true;
    const std::vector<std::pair<int, int>> entries = costEntries(pRule->getCost_items());
    return entries.empty() || EquipViewShared::heldInMainPackage(entries.front().first) >= entries.front().second;
}

// Shared by the single button, the start of an automatic run and each of its ticks. Every exit
// that cannot succeed on a later tick for the same piece, the ceiling or missing stones, therefore
// stops the run.
void EquipCtrlUpgradeComp::onClickUpgradeOnce()
{
    if (getIsPlayingAni()) return;
    Sound::playClick();
    if (!m_pTargetEquipMo) {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(text("20_selectEquipNoneTips"), gRedColor);
        return;
    }
    EquipVo* pVo = GAME_UNITY_ID::recordOf(m_pTargetEquipMo);
    if (!pVo || m_pTargetEquipMo->getStarLevel() >= pVo->getStrengtheMaxLevel()) {
        stopAutoIfRunning();
        return;
    }
    if (EquipUpgradeVo* pRule = nextStarRule(m_pTargetEquipMo)) {
        for (const auto& entry : costEntries(pRule->getCost_items())) {
            ItemVo* pItem = ItemVo::sharedVo(entry.first);
            // The manager is given the stone's name and count before the request goes out. An
            // unknown item passes an empty name.
            Singleton<EquipManager>::instance()->setStrenStoneName(pItem ? pItem->getName() : "");
            Singleton<EquipManager>::instance()->setStrenStoneCount(entry.second);
        }
    }
    if (Singleton<EquipManager>::instance()->getUpgradeWithCrystal() || checkUpgradeStoneEnough()) {
        Singleton<EquipManager>::instance()->reqEquipUpgrade(m_pTargetEquipMo->getId(), 0);
        // Holds back the timer's ticks until backUpgradeNew clears it.
        setWaitingNetResp(true);
        return;
    }
    // Stopped before the question opens; a run left ticking would open it again on the next tick.
    stopAutoIfRunning();
    openConfirmAlert(this, "20_equipCtrlStrenLackStoneTips");
}

void EquipCtrlUpgradeComp::checkBoxSelectState(CCObject*, CheckBoxEventType eType)
{
    Sound::playClick();
    if (eType == CHECKBOX_STATE_EVENT_SELECTED) {
        // Ticking the box only asks. The manager's flag changes in onAlert, once the player has
        // answered, whereas clearing the box takes effect at once.
        openConfirmAlert(this, "20_equipCtrlStrenSelectCrystalTips");
        return;
    }
    Singleton<EquipManager>::instance()->setUpgradeWithCrystal(false);
    updateCostItems();
}

// Both questions of this tab end here, the one for missing stones and the one for the check box.
// Agreeing switches to crystal and refusing switches back to stones; no upgrade is sent, so the
// player has to press again.
void EquipCtrlUpgradeComp::onAlert(AlertBoard* pBoard, bool bOk)
{
    if (pBoard) pBoard->setDelegate(nullptr);
    Singleton<EquipManager>::instance()->setUpgradeWithCrystal(bOk);
    updateCostItems();
}

void EquipCtrlUpgradeComp::onUIButton(Button* pButton)
{
    if (getIsPlayingAni() || !pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_upgrade_once") {
        onClickUpgradeOnce();
    } else if (strName == "btn_upgrade_auto") {
        // One button starts and stops the run, so a press during a run only stops it and sends
        // nothing.
        if (m_pTimer->isRunning()) {
            stopCountDown();
            return;
        }
        Sound::playClick();
        startCountDown();
    }
}

void EquipCtrlUpgradeComp::startCountDown()
{
    m_pTimer->resetTimer(kAutoTicks, kAutoInterval);
    m_pTimer->startTimer();
    // The title is set before the first upgrade, since that call may stop the run at once and put
    // the automatic title back. The other order would leave the stop title on an idle button.
    m_pBtnAutoUpgrade->setTitleText(text("20_equipCtrlUpgradeStop"));
    onClickUpgradeOnce();
}

void EquipCtrlUpgradeComp::stopCountDown()
{
    m_pTimer->stopTimer();
    // Clears the wait for a reply still under way, so that the next run is not held back by it.
    setWaitingNetResp(false);
    m_pBtnAutoUpgrade->setTitleText(text("20_equipCtrlUpgradeAuto"));
}

void EquipCtrlUpgradeComp::stopAutoIfRunning()
{
    // Testing for a run keeps the waiting flag of a single press untouched when no automatic run
    // is active.
    if (m_pTimer && m_pTimer->isRunning()) stopCountDown();
}

void EquipCtrlUpgradeComp::onTimerSecondCallback()
{
    // If a request sent at second 1 is answered at 3.5, the ticks at 2 and 3 send nothing and the
    // one at 4 sends the next.
    if (!getWaitingNetResp()) onClickUpgradeOnce();
}

void EquipCtrlUpgradeComp::onTimerCompleteCallback()
{
    // A run stopped early completes a frame later, when a new run with ticks left may already wait for
    // its reply; the run that ends with its last tick has none left.
    if (m_pTimer->isRunning() && m_pTimer->getCount() > 0) return;
    setWaitingNetResp(false);
    // An idle button offers the automatic upgrade again.
    m_pBtnAutoUpgrade->setTitleText(text("20_equipCtrlUpgradeAuto"));
}

void EquipCtrlUpgradeComp::backUpgradeNew(const EquipProtocol::StrongResultVO& reply)
{
    // Cleared before any branch, so a refusal and a success both free the next request.
    setWaitingNetResp(false);
    // The manager showed a refusal's tip.
    if (reply.result != 0) stopAutoIfRunning();
    // A gained star ends the automatic run, which therefore works towards one star at a time.
    if (reply.starUp == 1) {
        stopAutoIfRunning();
        // The piece is shown again when the animation ends.
        if (!getIsPlayingAni()) playSuccessSequence();
        return;
    }
    // The reply raised the bless value without a new star. The refresh below also runs after a
    // refusal, so the page again shows the piece's current values.
    if (reply.blessGain > 0) playArmature(m_pAniBless);
    refreshChosen();
}

void EquipCtrlUpgradeComp::overAniBless(CCArmature*, MovementEventType eType, const char*)
{
    // The armature loops, so it is stopped at the end of its first round to make it play once.
    if (eType == LOOP_COMPLETE) stopArmature(m_pAniBless);
}

void EquipCtrlUpgradeComp::stopAnimations()
{
    EquipCtrlPieceTab::stopAnimations();
    stopArmature(m_pAniBless);
}

bool EquipCtrlUpgradeComp::mayChooseRow() const
{
    // The automatic upgrade keeps its piece.
    return !m_pTimer->isRunning();
}

void EquipCtrlUpgradeComp::onGoodsUpdate(GridBackpack*)
{
    // During the success animation the old costs stay; the piece is shown afresh when it ends.
    if (!getIsPlayingAni()) updateCostItems();
}
