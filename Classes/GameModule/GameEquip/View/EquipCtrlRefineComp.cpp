/*
 * Shows the chosen piece's current and next refine level, the attribute gain between them and the
 * cost of that step, and sends the refine request. Choosing a piece stores it in the tab and in
 * the equipment manager, and the attribute and cost displays then read it from the tab. Both take
 * their numbers from the refine table by level. A server success starts the shared animation, and
 * package or role updates that arrive while it plays are ignored. Listeners are added on entering
 * and removed on leaving, so the two must stay paired.
 */
#include "GameModule/GameEquip/View/EquipCtrlRefineComp.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlRefineComp.ExportJson";
}  // namespace GAME_UNITY_ID

const int kRefineAudio = 125;

EquipRefineCostVo* refineRule(int nLevel)
{
    EquipRefineCostTable* pTable = EquipRefineCostTable::sharedTable();
    return pTable ? pTable->indexRecord(nLevel) : nullptr;
}

}  // namespace

EquipCtrlRefineComp* EquipCtrlRefineComp::create()
{
    return createTab<EquipCtrlRefineComp>(GAME_UNITY_ID::kLayout);
}

bool EquipCtrlRefineComp::initTab()
{
    // The shared widgets and the list come first; a missing one fails the tab before its own label
    // is looked up.
    if (!initPieceTab(&m_dataSource, "refining_word")) return false;
    return bindWidgets(getRootUIWidget(), {{"lb_upgrade_tips", m_pLabelRefineTips}});
}

void EquipCtrlRefineComp::onEnter()
{
    EquipCtrlPieceTab::onEnter();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    listen(true);
    onDefaultSelectEquip();
    // An animation cut off by leaving must not keep the refine button and the cost updates
    // blocked, so each entry starts with the flag cleared.
    setIsPlayingAni(false);
}

void EquipCtrlRefineComp::onExit()
{
    EquipCtrlPieceTab::onExit();
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    listen(false);
    // The manager was given the chosen piece in setSelectEquipMo, so it is withdrawn here, after
    // the tab has stopped listening.
    Singleton<EquipManager>::instance()->setEquipMoUpgrade(nullptr);
    resetRefineState();
    stopAnimations();
}

void EquipCtrlRefineComp::resetRefineState()
{
    noteReset();
    resetPieceState();
}

void EquipCtrlRefineComp::onDefaultSelectEquip()
{
    notePrimed();
    const bool bAny = rebuildList(m_dataSource, m_pTableSwitch);
    // The index is read after rebuildList and only when the list has a piece; an empty list passes
    // null, which leads to the empty panel.
    setSelectEquipMo(bAny ? m_dataSource.list().at(m_dataSource.getSelectIndex()) : nullptr);
    showSelectCount(m_pLabelSelectCount, bAny ? 1 : 0, 1);
    m_pTableView->reloadData(true);
}

void EquipCtrlRefineComp::setSelectEquipMo(EquipMo* pPiece)
{
    // The target has to be set before anything is drawn, because updateAttrBar and updateCostItems
    // read m_pTargetEquipMo rather than the parameter.
    setTargetEquipMo(pPiece);
    Singleton<EquipManager>::instance()->setEquipMoUpgrade(pPiece);
    if (!pPiece) {
        resetPieceState();
        // With no target this empties both cost boxes and still sets the tag of the second.
        updateCostItems();
        return;
    }
    showPiece(pPiece);
    const int nRefine = pPiece->getRefineLevel();
    const bool bBelowMax = nRefine < Singleton<EquipManager>::instance()->getMaxRefineLevel();
    m_pImgUpgradeArrow->setVisible(bBelowMax);
    m_pLabelCurLevel->setText(textWith("20_equipCtrlRefineLevelStr", nRefine));
    m_pLabelNextLevel->setText(textWith("20_equipCtrlRefineLevelStr", bBelowMax ? nRefine + 1 : 0));
    // The hint only: the server decides whether the refine may go on.
    const bool bAtRoleLevel = nRefine >= roleValue(RoleKey::kLevel);
    // Reaching the role's level already counts: at role level 30 a piece at refine 30 gets the red
    // hint, one at 29 the green.
    m_pLabelRefineTips->setText(text(bAtRoleLevel ? "20_equipCtrlRefineLevelLimitTips" : "20_equipCtrlRefineNormalTips"));
    m_pLabelRefineTips->setColor(bAtRoleLevel ? gRedColor : gQualityGreen);
    updateAttrBar();
    m_pCostSwitch->switchToWidgetByName("box_show_cost");
    updateCostItems();
}

void EquipCtrlRefineComp::updateAttrBar()
{
    EquipMo* pPiece = m_pTargetEquipMo;
    if (!pPiece) {
        fillAttrBars(m_vAttrBarList, nullptr, nullptr);
        return;
    }
    const int nRefine = pPiece->getRefineLevel();
    const bool bBelowMax = nRefine < Singleton<EquipManager>::instance()->getMaxRefineLevel();
    // At the highest level the target is the current level, so both coefficients come from the
    // same row and the step is 0.
    const int nTarget = bBelowMax ? nRefine + 1 : nRefine;
    // An unrefined piece starts from nothing.
    EquipRefineCostVo* pCurrent = nRefine != 0 ? refineRule(nRefine) : nullptr;
    const float fCurrent = pCurrent ? pCurrent->getIncreaseCoefficient() : 0.0f;
    EquipRefineCostVo* pTarget = refineRule(nTarget);
    if (!pTarget) {
        CCLog("Table %s has no row of refine level %d; the refine preview shows no gain", EquipRefineConfig, nTarget);
        // Without a target row the piece's attributes still show, each with a gain of 0.
        fillAttrBars(m_vAttrBarList, pPiece, [](int) { return 0; });
        return;
    }
    // The coefficients are totals for a level, so the gain uses their difference: 0.30 at the
    // current level and 0.35 at the next give a step of 0.05. For an unrefined piece the whole
    // coefficient of level 1 is the step.
    const float fStep = pTarget->getIncreaseCoefficient() - fCurrent;
    fillAttrBars(m_vAttrBarList, pPiece,
                 [fStep, bBelowMax](int nBase) { return EquipManager::stepGain(nBase, fStep, bBelowMax); });
}

void EquipCtrlRefineComp::updateCostItems()
{
    for (Widget* pBox : m_pBoxCostItem) pBox->removeAllNodes();
    // Set before the early returns, so the box carries the goods id even when no cost is shown.
    m_pBoxCostItem[1]->setTag(kRefineMaterial);
    if (!m_pTargetEquipMo) return;
    const int nRefine = m_pTargetEquipMo->getRefineLevel();
    if (nRefine >= Singleton<EquipManager>::instance()->getMaxRefineLevel()) return;
    // The cost sits in the row of the level to be reached: a piece at refine 4 pays what row 5
    // says.
    EquipRefineCostVo* pRule = refineRule(nRefine + 1);
    if (!pRule) {
        CCLog("Table %s has no row of refine level %d; no refine cost shown", EquipRefineConfig, nRefine + 1);
        return;
    }
    showResourceCost(m_pBoxCostItem[0], kRewardGold, pRule->getSilverPrice(),
                     roleValue(RoleKey::kGold));
    showResourceCost(m_pBoxCostItem[1], kRefineMaterial, pRule->getSilverRefine(), roleValue(RoleKey::kEnergy));
}

int EquipCtrlRefineComp::costCardCount() const
{
    // The energy is held as a role attribute, so the card's count is taken from there, the same
    // value updateCostItems compares with the price.
    return static_cast<int>(roleValue(RoleKey::kEnergy));
}

void EquipCtrlRefineComp::onUIButton(Button* pButton)
{
    // Further taps are dropped while a success is playing, so no request goes out for a piece
    // whose new level is not displayed yet.
    if (getIsPlayingAni() || !pButton || std::string(pButton->getName()) != "btn_refine") return;
    Sound::playClick();
    // No check of the level or the costs: the server decides and the manager shows its answer.
    if (m_pTargetEquipMo) Singleton<EquipManager>::instance()->reqRefineEquip(m_pTargetEquipMo->getId());
}

void EquipCtrlRefineComp::backRefine(const int&)
{
    // A reply during a running animation neither repeats the sound nor restarts the sequence. The
    // result value is not read.
    if (getIsPlayingAni()) return;
    Sound::play(kRefineAudio);
    playSuccessSequence();
}

void EquipCtrlRefineComp::onGoodsUpdate(GridBackpack*)
{
    if (!getIsPlayingAni()) updateCostItems();
}

void EquipCtrlRefineComp::updateAttribuite()
{
    // Gold and energy are role attributes, so a change in them can alter how the costs show even
    // when no package changed.
    if (!getIsPlayingAni()) updateCostItems();
}
