/*
 * Builds the tip board from its layout and turns its inputs into actions on the editor set through
 * setSiteFormat. init calls initPanel, which loads the layout and binds the widgets, and only then
 * asks requireAll whether the four bound widgets are there. The two buttons arrive at onUIButton
 * by name, the check box at checkBoxSelectState. The editor pointer may be null, so each use of it
 * is guarded.
 */
#include "GameModule/GameEquip/View/FormatCanUpTipsBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kFormatCanUpTipsBoardLayout = "EquipCtrl/FormatCanUpTips.ExportJson";
const char* const kTipsOpenKey = "isOpenTipsBoard";

void formatCanUpTipsBoardPlayEffect(int nAudioId)
{
    Singleton<SoundManager>::instance()->playEffectById(nAudioId, false);
}

}  // namespace

FormatCanUpTipsBoard::FormatCanUpTipsBoard() = default;

// The touch check exists only once initPanel has run, so a board whose init stopped earlier has
// nothing to undo. Delegate and node are cleared before the release because another holder could
// keep the check alive, and it would then call into a destroyed board.
FormatCanUpTipsBoard::~FormatCanUpTipsBoard()
{
    if (!m_pTouchCheck) return;
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

bool FormatCanUpTipsBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return BoardWidgets::requireAll({{m_pBoxCloseTip, "m_pBoxCloseTip"},
                                     {m_pBoxTipsContent, "m_pBoxTipsContent"},
                                     {m_pLabelFormatNum, "m_pLabelFormatNum"},
                                     {m_pCbNoTips, "m_pCbNoTips"}},
                                    __FILE__);
}

void FormatCanUpTipsBoard::initPanel()
{
    TipPanel::initPanel();
    setWidgetLayer(
        CCWidgetLayer::create(kFormatCanUpTipsBoardLayout, this, initbuttoneventselector(FormatCanUpTipsBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgets(pRoot, {{"box_close_tip", m_pBoxCloseTip},
                        {"box_tips_content", m_pBoxTipsContent},
                        {"Label_formatnum", m_pLabelFormatNum},
                        {"cb_no_tips", m_pCbNoTips}});
    // The box can still be null here, since init tests the bound widgets only after initPanel
    // returns.
    if (m_pCbNoTips)
        m_pCbNoTips->addEventListenerCheckBox(this,
                                              checkboxselectedeventselector(FormatCanUpTipsBoard::checkBoxSelectState));
    // Kept for the close box; never started, the buttons decide.
    m_pTouchCheck = NodeTouchCheck::create(m_pBoxCloseTip);
    // Balanced by the release in the destructor; without it the member would dangle once the
    // autorelease pool drains.
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

void FormatCanUpTipsBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_back", this, uibuttoneventselector(FormatCanUpTipsBoard::onUIButton));
    pLayer->registerButtonEvent("btn_close_continue", this, uibuttoneventselector(FormatCanUpTipsBoard::onUIButton));
}

void FormatCanUpTipsBoard::setFormatCanUpNum(int nCount)
{
    if (m_pLabelFormatNum) m_pLabelFormatNum->setText(Utils::convertToString(nCount));
}

void FormatCanUpTipsBoard::checkBoxSelectState(CCObject*, CheckBoxEventType type)
{
    if (!m_pSiteFormat) return;
    if (type == CHECKBOX_STATE_EVENT_SELECTED) {
        // The flag is changed first because the value saved below is read back from the editor.
        // For a selected box that writes the editor's new state under kTipsOpenKey, and flush
        // stores it at once.
        m_pSiteFormat->setOpenFormatTips(false);
        CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
        pDefaults->setBoolForKey(kTipsOpenKey, m_pSiteFormat->getOpenFormatTips());
        pDefaults->flush();
    } else if (type == CHECKBOX_STATE_EVENT_UNSELECTED) {
        m_pSiteFormat->setOpenFormatTips(true);
    }
}

void FormatCanUpTipsBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_back") {
        formatCanUpTipsBoardPlayEffect(Sound::kCancel);
        close();
    } else if (strName == "btn_close_continue") {
        // The board is closed before the editor's fight handler runs, so whatever that handler
        // opens does not meet this tip still showing.
        close();
        formatCanUpTipsBoardPlayEffect(Sound::kClick);
        // The editor owns this board and outlives its showing.
        if (m_pSiteFormat) m_pSiteFormat->onBtnFightClick();
    }
}
