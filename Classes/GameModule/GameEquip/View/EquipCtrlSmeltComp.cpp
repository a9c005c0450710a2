/*
 * Lets the player fill the smelt slots from a list of pieces, sends the selection and plays the
 * result. The selection itself lives in the equipment manager; the slots, counters and buttons
 * here are redrawn from it. A server reply stores the rewards and starts a timed sequence: the
 * icons fly to the centre, two armatures play, the reward appears and a pop-up lists the gains.
 * The playing flag spans that time and holds back new smelts and package redraws. After the pop-up
 * the manager's selection is reset and the page is built again.
 */
#include "GameModule/GameEquip/View/EquipCtrlSmeltComp.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlSmeltComp.ExportJson";
}  // namespace GAME_UNITY_ID

const int kSmeltSound = 124;
const float kFlight = 0.6f;
// The wire kind of a goods reward, the one the result box shows.
const int kGoodsReward = 0;

std::vector<CRewardVo> rewardsOf(const std::vector<EquipProtocol::RewardVO>& rewards)
{
    std::vector<CRewardVo> converted;
    Singleton<RewardManager>::instance()->getRewardSetByEquipVO(rewards, converted);
    return converted;
}

}  // namespace

EquipCtrlSmeltComp* EquipCtrlSmeltComp::create()
{
    return createTab<EquipCtrlSmeltComp>(GAME_UNITY_ID::kLayout);
}

bool EquipCtrlSmeltComp::initTab()
{
    // The slot widgets are found by prefix and number, counted from 1: box_equip_select_1 fills
    // the first entry of the list.
    if (!bindWidgets(getRootUIWidget(), {{"box_goodsicon", m_pBoxGoodsIcon},
                                         {"box_equip_table", m_pBoxEquipTable},
                                         {"box_equip_select_", m_vBoxEquipsList, 1},
                                         {"lb_tips_num", m_pLabelSelectCount},
                                         {"lb_smelt_desc_tips", m_pLabelSelectNumTips},
                                         {"box_ani_frame", m_pBoxAniSuccess},
                                         {"box_ani_ring", m_pBoxAniRing}}))
        return false;
    createTableView(m_pBoxEquipTable, &m_dataSource, this);
    m_pIconSwitch = createSwitch("box_goodsicon_empty", "box_goodsicon", true);
    m_pButtonSwitch = createSwitch("box_btn_select", "box_btn_smelt", false);
    m_pTableSwitch = createSwitch("box_equip_table", "box_equip_table_empty", true);
    m_pAniRing = addArmature(m_pBoxAniRing, "successful_Magic", movementEvent_selector(EquipCtrlSmeltComp::overAniRing));
    m_pAniSuccess = addArmature(m_pBoxAniSuccess, "Strengthen_success",
                                movementEvent_selector(EquipCtrlSmeltComp::overAniSuccess));
    return true;
}

void EquipCtrlSmeltComp::onEnter()
{
    EquipCtrlTabComp::onEnter();
    Singleton<EquipManager>::instance()->m_equipEvents.addNotifyInterface(this);
    listenToPackages(this, true);
    updateSmeltMainView();
    // Cleared so that a sequence cut off by an earlier exit cannot block the smelt button.
    setIsPlayingAni(false);
}

void EquipCtrlSmeltComp::onExit()
{
    EquipCtrlTabComp::onExit();
    Singleton<EquipManager>::instance()->m_equipEvents.removeNotifyInterface(this);
    listenToPackages(this, false);
    // Drops the steps of a smelt sequence still waiting, so no reward or pop-up appears after the
    // page is left.
    stopAllActions();
    stopArmature(m_pAniRing);
    stopArmature(m_pAniSuccess);
    // The success armature was stopped before its end, so overAniSuccess cannot be relied on to
    // clear the flag.
    setIsPlayingAni(false);
    // Comes after the listener is removed, so the page no longer reacts to what the reset reports.
    // The selection does not survive leaving the page.
    Singleton<EquipManager>::instance()->resetSmeltState();
}

void EquipCtrlSmeltComp::updateSmeltPage()
{
    notePrimed();
    updateSmeltMainView();
}

void EquipCtrlSmeltComp::updateSmeltMainView()
{
    // Clearing has to come first: it switches to the filled table and the default button, which
    // the two updates then correct from the manager's data.
    clearSmeltPage();
    updateSmeltTable();
    updateSmeltSelectList();
}

void EquipCtrlSmeltComp::resetSmeltPage()
{
    noteReset();
    clearSmeltPage();
}

void EquipCtrlSmeltComp::clearSmeltPage()
{
    // Changes the view alone; the manager's selection stays as it is. setUserObject retains its
    // object, so passing null also lets go of the piece.
    for (Widget* pSlot : m_vBoxEquipsList) {
        pSlot->removeAllNodes();
        pSlot->setUserObject(nullptr);
    }
    // Emptied together with the slots, so selectGoodsIconListRunAction cannot animate icons that
    // were already removed.
    m_slotIcons.clear();
    m_pTableSwitch->switchToWidgetByName("box_equip_table");
    m_pIconSwitch->switchToWidgetByName("box_goodsicon_empty");
    m_pButtonSwitch->switchToWidgetByName("box_btn_select");
    m_pBoxGoodsIcon->removeAllNodes();
}

void EquipCtrlSmeltComp::updateSmeltTable()
{
    std::vector<EquipMo*> pieces;
    Singleton<EquipManager>::instance()->getSmeltEquipListFilter(pieces);
    // The list is filled before the reload, since the table draws its rows from the data source.
    m_dataSource.list().assign(pieces);
    m_pTableView->reloadData(true);
    m_pTableSwitch->switchToWidgetByName(pieces.empty() ? "box_equip_table_empty" : "box_equip_table");
}

void EquipCtrlSmeltComp::updateSmeltSelectList()
{
    m_pIconSwitch->switchToWidgetByName("box_goodsicon_empty");
    const int nCount = Singleton<EquipManager>::instance()->getSmeltListNum();
    const int nLimit = Singleton<EquipManager>::instance()->getSmeltCountLimit();
    // Shows how many pieces may still be added: a limit of 6 with 4 chosen gives 2.
    m_pLabelSelectNumTips->setText(textWith("20_equipCtrlSmeltTipsNum", nLimit - nCount));
    showSelectCount(m_pLabelSelectCount, nCount, nLimit);
    // The smelt button replaces the select button only once the selection is full: with a limit of
    // 6, five pieces still show the select button.
    m_pButtonSwitch->switchToWidgetByName(nCount < nLimit ? "box_btn_select" : "box_btn_smelt");
    listSmeltSelectList();
}

void EquipCtrlSmeltComp::listSmeltSelectList()
{
    std::vector<EquipMo*> selected;
    Singleton<EquipManager>::instance()->getSmeltSelectList(selected);
    // The manager keeps the selection within the slots; more would have no place.
    const std::size_t nShown = std::min(selected.size(), static_cast<std::size_t>(EquipManager::kSmeltSlots));
    for (std::size_t i = 0; i < nShown; ++i) {
        Widget* pSlot = m_vBoxEquipsList[i];
        // The slot carries its piece as well as the icon, and clearSmeltPage removes both.
        pSlot->setUserObject(selected[i]);
        GoodsIcon* pIcon = GoodsIcon::create(selected[i]);
        placeAtCentre(pSlot, pIcon);
        if (pIcon) m_slotIcons.push_back(pIcon);
    }
}

void EquipCtrlSmeltComp::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    EquipCtrlCompCell* pRow = dynamic_cast<EquipCtrlCompCell*>(pCell);
    EquipMo* pPiece = pRow ? pRow->getTargetEquipMo() : nullptr;
    if (!pPiece) return;
    Sound::playClick();
    // A tap toggles the piece. Only the manager's selection changes here; the row and the slots
    // are redrawn in alterNewEquip.
    if (Singleton<EquipManager>::instance()->checkEquipMoInSmeltList(pPiece))
        Singleton<EquipManager>::instance()->removeOneSmeltEquip(pPiece);
    else
        Singleton<EquipManager>::instance()->addOneSmeltEquip(pPiece);
}

void EquipCtrlSmeltComp::alterNewEquip(EquipMo* pPiece)
{
    // A piece that is not in this table cannot change what the page shows, so it is ignored.
    if (m_dataSource.list().indexOf(pPiece) < 0) return;
    m_pTableView->reloadData(false);
    // The slots are emptied before they are filled again from the selection, otherwise a removed
    // piece would keep its icon. The switch back to the filled table is right here, because the
    // list holds at least this piece.
    clearSmeltPage();
    updateSmeltSelectList();
}

void EquipCtrlSmeltComp::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_smelt") {
        Sound::playClick();
        onClickBtnSmelt();
    } else if (strName == "btn_one_key_select") {
        Sound::playClick();
        Singleton<EquipManager>::instance()->autoSelectSmeltEquip();
    }
}

void EquipCtrlSmeltComp::onClickBtnSmelt()
{
    if (getIsPlayingAni()) return;
    Sound::play(kSmeltSound);
    // If the manager finds bless values among the selected pieces, the request waits for the
    // player's answer in onAlert; otherwise it goes out at once.
    if (Singleton<EquipManager>::instance()->checkSmeltEquipListBlessValue()) {
        openConfirmAlert(this, "20_equipCtrlSmeltWishTips");
        return;
    }
    onReqSmelt();
}

void EquipCtrlSmeltComp::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Detached first, so the answered board cannot call this page again. Declining sends nothing
    // and leaves the selection as it was.
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk) onReqSmelt();
}

void EquipCtrlSmeltComp::onReqSmelt()
{
    std::vector<long long> ids;
    // The ids are fetched at the moment of sending, so after a confirmation the request carries
    // the selection as it is then.
    Singleton<EquipManager>::instance()->getSmeltSelectEquipIdList(ids);
    Singleton<EquipManager>::instance()->reqSendSmelt(ids);
}

void EquipCtrlSmeltComp::backSendSmelt(const EquipProtocol::SmeltVO& reply)
{
    // Kept in a member because the later steps read it when they run. A reply during a running
    // sequence replaces the rewards but starts no second sequence.
    m_rewards = reply.rewards;
    if (getIsPlayingAni()) return;
    setIsPlayingAni(true);
    // Counted from the reply, the icons start flying at 0 s, the ring plays at 0.4, the success
    // armature at 0.7, the reward icon appears at 0.8 and the pop-up at 1.2. The flight lasts 0.6
    // s, so the ring begins while the icons are still moving.
    runAction(CCSequence::create(
        CCCallFunc::create(this, callfunc_selector(EquipCtrlSmeltComp::selectGoodsIconListRunAction)),
        CCDelayTime::create(0.4f), CCCallFunc::create(this, callfunc_selector(EquipCtrlSmeltComp::playRingAni)),
        CCDelayTime::create(0.3f), CCCallFunc::create(this, callfunc_selector(EquipCtrlSmeltComp::playSuccessAni)),
        CCDelayTime::create(0.1f), CCCallFunc::create(this, callfunc_selector(EquipCtrlSmeltComp::addRewardEquip)),
        CCDelayTime::create(0.4f),
        CCCallFunc::create(this, callfunc_selector(EquipCtrlSmeltComp::showGainRewardActBoard)), nullptr));
}

void EquipCtrlSmeltComp::selectGoodsIconListRunAction()
{
    const CCSize box = m_pBoxGoodsIcon->getSize();
    // The centre of the goods box is taken in world space, as a point each slot can convert to its
    // own coordinates.
    const CCPoint target = m_pBoxGoodsIcon->convertToWorldSpace(ccp(box.width / 2, box.height / 2));
    for (GoodsIcon* pIcon : m_slotIcons) {
        CCNode* pSlot = pIcon->getParent();
        if (!pSlot) continue;
        // CCMoveTo works in the parent's space, so the target differs for each slot. With the
        // centre at world (400, 300), an unscaled slot with its origin at (100, 250) gets (300,
        // 50).
        pIcon->runAction(CCSpawn::create(CCMoveTo::create(kFlight, pSlot->convertToNodeSpace(target)),
                                         CCScaleTo::create(kFlight, 0.3f), CCFadeOut::create(kFlight), nullptr));
    }
}

void EquipCtrlSmeltComp::playRingAni()
{
    playArmature(m_pAniRing);
}

void EquipCtrlSmeltComp::playSuccessAni()
{
    playArmature(m_pAniSuccess);
}

void EquipCtrlSmeltComp::overAniRing(CCArmature*, MovementEventType eType, const char*)
{
    // The ring may end before the success armature does; if not, overAniSuccess stops it.
    if (eType == COMPLETE) stopArmature(m_pAniRing);
}

void EquipCtrlSmeltComp::overAniSuccess(CCArmature*, MovementEventType eType, const char*)
{
    if (eType != COMPLETE) return;
    stopArmature(m_pAniRing);
    stopArmature(m_pAniSuccess);
    // From here on the smelt button and package updates work again.
    setIsPlayingAni(false);
}

void EquipCtrlSmeltComp::addRewardEquip()
{
    for (const CRewardVo& reward : rewardsOf(m_rewards)) {
        // Only the first goods reward is shown in the centre; other kinds are skipped, and the
        // pop-up gets the whole set.
        if (reward.getKind() != kGoodsReward) continue;
        ItemMo* pItem = ItemMo::create(reward.getBaseId());
        if (!pItem) return;
        // The count is set before the icon is made from the item, so the icon is built from the
        // complete item.
        pItem->setCount(reward.getCount());
        placeAtCentre(m_pBoxGoodsIcon, GoodsIcon::create(pItem));
        // The box starts hidden behind its empty panel. The icon stays until
        // showGainRewardActBoard rebuilds the page 0.4 s later.
        m_pIconSwitch->switchToWidgetByName("box_goodsicon");
        return;
    }
}

void EquipCtrlSmeltComp::showGainRewardActBoard()
{
    // The pop-up is made for one show.
    GainRewarAct* pBoard = GainRewarAct::create();
    if (pBoard->init()) {
        pBoard->setRewardInfo(rewardsOf(m_rewards));
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    }
    // Runs whether or not the pop-up could be built. The reset must precede the redraw, which
    // would otherwise fill the slots with the old selection again.
    Singleton<EquipManager>::instance()->resetSmeltState();
    updateSmeltMainView();
}

void EquipCtrlSmeltComp::onGoodsUpdate(GridBackpack* pPackage)
{
    // A redraw during the sequence would remove the flying icons, and showGainRewardActBoard
    // rebuilds the page anyway. Packages other than the main one are ignored.
    if (getIsPlayingAni() || !pPackage || pPackage->getPackageType() != kPackageMain) return;
    updateSmeltMainView();
}
