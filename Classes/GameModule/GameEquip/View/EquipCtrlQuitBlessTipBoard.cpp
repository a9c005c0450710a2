/*
 * Fills the warning board with centred rich text and handles its two buttons. Each opening writes
 * the text and the check box afresh, so the box follows the flag kept in the equipment manager.
 * That flag says whether to warn, while the box says whether to stop warning, so the value is
 * negated in both directions.
 */
#include "GameModule/GameEquip/View/EquipCtrlQuitBlessTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/UpgradeBlessValueResetTips.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kTipsKey = "20_equipCtrlBlessResetTips";
const float kTextMargin = 15;

}  // namespace

EquipCtrlQuitBlessTipBoard::EquipCtrlQuitBlessTipBoard()
    : StoppableTipBoard(GAME_UNITY_ID::kLayout, "btn_quit", "btn_close_cancel")
{
}

void EquipCtrlQuitBlessTipBoard::onOpen()
{
    TipPanel::onOpen();
    updateBlessValueTips();
}

void EquipCtrlQuitBlessTipBoard::updateBlessValueTips()
{
    if (m_pBoxTipsContent) {
        // The text node is built anew on each call, so the former one has to go first or the two
        // would overlap.
        m_pBoxTipsContent->removeAllNodes();
        CCSymbolParser parser;
        parser.getSymbolEditor()->setAlignMode(kNodeAlignCenter);
        const CCSize box = m_pBoxTipsContent->getSize();
        // Lines wrap at the box width less the margin: a box 300 wide gives 285.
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

void EquipCtrlQuitBlessTipBoard::setTipsStopped(bool bStopped)
{
    Singleton<EquipManager>::instance()->setBlessResetTips(!bStopped);
}

void EquipCtrlQuitBlessTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_quit") {
        Sound::playClick();
        close();
        // The board closes itself before the enhancement window is asked to close; the cancel
        // button only does the first.
        Singleton<EquipCtrl>::instanceInit()->delayCloseAfterAction();
    } else if (strName == "btn_close_cancel") {
        Sound::play(Sound::kCancel);
        close();
    }
}
