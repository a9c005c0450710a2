/*
 * Shows the rules for the set rule type in a scroll area and closes on a touch outside the content
 * box. The touch check is created once with the panel but runs only between opening and closing.
 * The rule type is read at each opening, so it should be set before the board opens, or
 * updateRuleRemark called afterwards.
 */
#include "GameModule/GameEquip/View/EquipCtrlRuleRemarkBoard.h"

#include "GameUI/SharedViews/RuleRemarkScroll.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlRuleRemark.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

EquipCtrlRuleRemarkBoard::~EquipCtrlRuleRemarkBoard()
{
    if (m_pTouchCheck) {
        // The check and the scroll view may outlive the board if something else holds them, so
        // their pointers back to it are cleared before the board's own reference is released.
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
        m_pTouchCheck->release();
    }
    if (m_pScrollView) m_pScrollView->setDelegate(nullptr);
}

bool EquipCtrlRuleRemarkBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    // Set by initPanel; on false CREATE_FUNC deletes the board and returns null.
    return m_bWidgets;
}

void EquipCtrlRuleRemarkBoard::initPanel()
{
    TipPanel::initPanel();
    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    m_bWidgets = bindWidgets(
        pRoot, {{"lb_rule_title", m_pLabelTitle}, {"box_content", m_pBoxContent}, {"box_desc", m_pBoxDesc}});
    m_pTouchCheck = NodeTouchCheck::create(m_pBoxContent);
    // create returns an autoreleased object, so the board keeps its own reference until the
    // destructor.
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
    m_pScrollView = RuleRemarkScroll::createIn(m_pBoxDesc, this);
}

void EquipCtrlRuleRemarkBoard::onOpen()
{
    TipPanel::onOpen();
    // Forgets earlier touches, so the end of a touch that began before the opening cannot close
    // the board.
    m_bTouchBegan = false;
    if (m_pBoxContent) m_pTouchCheck->setupCheck();
    updateRuleRemark();
}

void EquipCtrlRuleRemarkBoard::onClose()
{
    TipPanel::onClose();
    m_pTouchCheck->closeCheck();
}

void EquipCtrlRuleRemarkBoard::updateRuleRemark()
{
    RuleRemarkScroll::show(m_eRuleType, m_pScrollView, m_pBoxDesc, m_pLabelTitle);
}

void EquipCtrlRuleRemarkBoard::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    m_bTouchBegan = true;
    m_bBeganInside = bInside;
}

void EquipCtrlRuleRemarkBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // Both ends must lie outside: a drag from the content outwards, or from outside into it,
    // leaves the board open.
    if (m_bTouchBegan && !m_bBeganInside && !bInside) close();
}
