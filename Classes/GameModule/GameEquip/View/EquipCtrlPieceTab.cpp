/*
 * Holds what the tabs built around one chosen piece have in common: the list, the piece's panel,
 * the cost box and the success animations. initPieceTab must succeed first, as the other methods
 * use the widgets, switches and armatures it creates. A touched row passes its piece to
 * setSelectEquipMo and then to chooseRow, and refreshChosen repeats that for the current piece
 * once the success animation has finished. The data source's selected index and the held target
 * piece are the shared state.
 */
#include "GameModule/GameEquip/View/EquipCtrlPieceTab.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Seconds by which the word animation starts ahead of the success animation.
const float kWordLead = 0.3f;

}  // namespace

EquipCtrlPieceTab::~EquipCtrlPieceTab()
{
    CC_SAFE_RELEASE(m_pTargetEquipMo);
}

// The source is kept as a plain pointer, without a reference, so it must outlive its use by the
// tab. A missing widget returns false before the touch check, table, switches and armatures exist.
bool EquipCtrlPieceTab::initPieceTab(EquipCtrlUpgradeDataSource* pSource, const char* pszWordArmature)
{
    m_pDataSource = pSource;
    if (!bindWidgets(getRootUIWidget(), {{"box_upgrade_detail", m_pBoxNodeTouch},
                                         {"box_equip_table", m_pBoxTableView},
                                         {"box_goodsicon", m_pBoxGoodsIcon},
                                         {"box_cost_", m_pBoxCostItem, 1},
                                         {"img_next_starlevel", m_pImgUpgradeArrow},
                                         {"img_select_light", m_pImgSelectEquip},
                                         {"lb_equip_name", m_pLabelEquipName},
                                         {"lb_level_cur", m_pLabelCurLevel},
                                         {"lb_nextlevel_value", m_pLabelNextLevel},
                                         {"lb_tips_num", m_pLabelSelectCount},
                                         {"box_ani_frame", m_pBoxAniSuccess},
                                         {"box_success_word", m_pBoxAniWord},
                                         {"box_property_bar_", m_vAttrBarList, 1}}))
        return false;
    createTouchCheck(m_pBoxNodeTouch, this);
    createTableView(m_pBoxTableView, pSource, this);
    m_pTableSwitch = createSwitch("box_equip_table", "box_equip_table_empty", true);
    m_pIconSwitch = createSwitch("box_goodsicon_empty", "box_goodsicon", true);
    m_pPanelSwitch = createSwitch("box_panel_content", "box_panel_empty", false);
    m_pCostSwitch = createSwitch("box_show_cost", "box_hide_cost", true);
    m_pAniWord = addArmature(m_pBoxAniWord, pszWordArmature);
    // Only this armature reports its movement events, so its end is what closes the whole success
    // sequence.
    m_pAniSuccess = addArmature(m_pBoxAniSuccess, "Strengthen_success",
                                movementEvent_selector(EquipCtrlPieceTab::overAniFrame));
    return true;
}

void EquipCtrlPieceTab::setTargetEquipMo(EquipMo* pEquip)
{
    holdPiece(m_pTargetEquipMo, pEquip);
}

// Turns the touch check, the equipment events and the package events on or off together. Each call
// with true needs a later one with false, so that no notifier keeps a tab that is gone.
void EquipCtrlPieceTab::listen(bool bListen)
{
    if (bListen) {
        m_pTouchCheck->setupCheck();
        Singleton<EquipManager>::instance()->m_equipEvents.addNotifyInterface(this);
    } else {
        m_pTouchCheck->closeCheck();
        Singleton<EquipManager>::instance()->m_equipEvents.removeNotifyInterface(this);
    }
    listenToPackages(this, bListen);
}

// Needs a piece, since it is read without a test; the empty look comes from resetPieceState
// instead.
void EquipCtrlPieceTab::showPiece(EquipMo* pPiece)
{
    m_pIconSwitch->switchToWidgetByName("box_goodsicon");
    placeAtCentre(m_pBoxGoodsIcon, GoodsIcon::create(pPiece));
    if (GoodsVo* pVo = pPiece->getGoodsVo()) {
        m_pLabelEquipName->setText(pVo->getName());
        m_pLabelEquipName->setColor(ColorUtils::getColor3BByType(pVo->getQuality()));
    }
    m_pPanelSwitch->switchToWidgetByName("box_panel_content");
}

// Index -1 stands for no chosen row. The held target piece is not changed here.
void EquipCtrlPieceTab::resetPieceState()
{
    m_pDataSource->setSelectIndex(-1);
    m_pIconSwitch->switchToWidgetByName("box_goodsicon_empty");
    m_pPanelSwitch->switchToWidgetByName("box_panel_empty");
    m_pCostSwitch->switchToWidgetByName("box_hide_cost");
    m_pImgSelectEquip->setVisible(false);
}

// The word plays when the sequence starts and the success animation 0.3 seconds later. The playing
// flag is set at once, not when the first armature starts, and overAniFrame clears it.
void EquipCtrlPieceTab::playSuccessSequence()
{
    runAction(CCSequence::create(CCCallFunc::create(this, callfunc_selector(EquipCtrlPieceTab::playWordAni)),
                                 CCDelayTime::create(kWordLead),
                                 CCCallFunc::create(this, callfunc_selector(EquipCtrlPieceTab::playSuccessAni)),
                                 nullptr));
    setIsPlayingAni(true);
}

void EquipCtrlPieceTab::playWordAni()
{
    playArmature(m_pAniWord);
}

void EquipCtrlPieceTab::playSuccessAni()
{
    playArmature(m_pAniSuccess);
}

void EquipCtrlPieceTab::overAniFrame(CCArmature*, MovementEventType eType, const char*)
{
    // Start and loop events arrive here too; only the completed movement may end the sequence.
    if (eType != COMPLETE) return;
    stopArmature(m_pAniWord);
    stopArmature(m_pAniSuccess);
    setIsPlayingAni(false);
    // Stops every action running on this node, not just the success sequence.
    stopAllActions();
    refreshChosen();
}

// Stops the armatures only; the playing flag and a sequence still running stay as they are.
void EquipCtrlPieceTab::stopAnimations()
{
    stopArmature(m_pAniWord);
    stopArmature(m_pAniSuccess);
}

void EquipCtrlPieceTab::refreshChosen()
{
    // Read once, so both calls below get the same piece even if the first changes the member.
    EquipMo* pPiece = m_pTargetEquipMo;
    setSelectEquipMo(pPiece);
    chooseRow(*m_pDataSource, pPiece);
}

void EquipCtrlPieceTab::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    EquipCtrlCompCell* pRow = dynamic_cast<EquipCtrlCompCell*>(pCell);
    // A row without a piece is ignored, as is any touch while mayChooseRow refuses.
    if (!mayChooseRow() || !pRow || !pRow->getTargetEquipMo()) return;
    Sound::playClick();
    EquipMo* pPiece = pRow->getTargetEquipMo();
    setSelectEquipMo(pPiece);
    chooseRow(*m_pDataSource, pPiece);
}

void EquipCtrlPieceTab::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    noteTouchBegan(bInside, location);
}

void EquipCtrlPieceTab::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    // The cost box carries the goods number in its tag. Values below 1, such as the cocos2d-x
    // default of -1, mean there is no card to open.
    const int nGoods = m_pBoxCostItem[1]->getTag();
    if (bInside && tapHits(m_pBoxCostItem[1], location) && nGoods >= 1) {
        Sound::playClick();
        if (ItemMo* pGoods = ItemMo::create(nGoods)) {
            // A negative count leaves the new item's own count alone, while 0 is a real count and
            // is set.
            if (costCardCount() >= 0) pGoods->setCount(costCardCount());
            BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kItemCard, pGoods});
        }
    }
    // Runs whether or not a card was opened, so the noted touch does not carry over into the next
    // one.
    clearTouch();
}
