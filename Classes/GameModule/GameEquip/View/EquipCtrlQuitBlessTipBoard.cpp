#include "GameModule/GameEquip/View/EquipCtrlQuitBlessTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquip/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kEquipCtrlQuitBlessTipBoardLayout = "EquipCtrl/UpgradeBlessValueResetTips.ExportJson";
const char* const kTipsKey = "20_equipCtrlBlessResetTips";
const float kTextMargin = 15;

}  // namespace

EquipCtrlQuitBlessTipBoard::~EquipCtrlQuitBlessTipBoard()
{
    if (!m_pTouchCheck) return;
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

bool EquipCtrlQuitBlessTipBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return BoardWidgets::requireAll({{m_pBoxCloseTip, "m_pBoxCloseTip"},
                                     {m_pBoxTipsContent, "m_pBoxTipsContent"},
                                     {m_pCbNoTips, "m_pCbNoTips"}},
                                    __FILE__);
}

void EquipCtrlQuitBlessTipBoard::initPanel()
{
    TipPanel::initPanel();
    setWidgetLayer(CCWidgetLayer::create(kEquipCtrlQuitBlessTipBoardLayout, this,
                                         initbuttoneventselector(EquipCtrlQuitBlessTipBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgets(pRoot, {{"box_close_tip", m_pBoxCloseTip},
                        {"box_tips_content", m_pBoxTipsContent},
                        {"cb_no_tips", m_pCbNoTips}});
    if (m_pCbNoTips)
        m_pCbNoTips->addEventListenerCheckBox(
            this, checkboxselectedeventselector(EquipCtrlQuitBlessTipBoard::checkBoxSelectState));
    // Kept for the close box; never started, the buttons decide.
    m_pTouchCheck = NodeTouchCheck::create(m_pBoxCloseTip);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

void EquipCtrlQuitBlessTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_quit", this, uibuttoneventselector(EquipCtrlQuitBlessTipBoard::onUIButton));
    pLayer->registerButtonEvent("btn_close_cancel", this,
                                uibuttoneventselector(EquipCtrlQuitBlessTipBoard::onUIButton));
}

void EquipCtrlQuitBlessTipBoard::onOpen()
{
    TipPanel::onOpen();
    updateBlessValueTips();
}

void EquipCtrlQuitBlessTipBoard::updateBlessValueTips()
{
    if (m_pBoxTipsContent) {
        m_pBoxTipsContent->removeAllNodes();
        CCSymbolParser parser;
        parser.getSymbolEditor()->setAlignMode(kNodeAlignCenter);
        const CCSize box = m_pBoxTipsContent->getSize();
        CCNode* pText = parser.parseSymbolFromString(Singleton<LocalString>::instance()->getStringByKey(kTipsKey),
                                                     static_cast<int>(box.width - kTextMargin), nullptr, false);
        if (pText) {
            pText->setAnchorPoint(ccp(0.5f, 0.5f));
            pText->setPosition(ccp(box.width / 2, box.height / 2));
            m_pBoxTipsContent->addNode(pText);
        }
    }
    if (m_pCbNoTips) m_pCbNoTips->setSelectedState(!Singleton<EquipManager>::instance()->getBlessResetTips());
}

void EquipCtrlQuitBlessTipBoard::checkBoxSelectState(CCObject*, CheckBoxEventType type)
{
    if (type == CHECKBOX_STATE_EVENT_SELECTED) {
        Singleton<EquipManager>::instance()->setBlessResetTips(false);
    } else if (type == CHECKBOX_STATE_EVENT_UNSELECTED) {
        Singleton<EquipManager>::instance()->setBlessResetTips(true);
    }
}

void EquipCtrlQuitBlessTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_quit") {
        Sound::playClick();
        close();
        Singleton<EquipCtrl>::instanceInit()->delayCloseAfterAction();
    } else if (strName == "btn_close_cancel") {
        Singleton<SoundManager>::instance()->playEffectById(Sound::kCancel, false);
        close();
    }
}
