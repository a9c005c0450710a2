/*
 * Draws the monster through MonsterFormatText and turns a press of the fight button into a
 * notification for its listeners.
 */
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsGoldMst.h"

#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/MonsterFormatText.h"
#include "UIWidget.h"

void FormatVsGoldMst::setFormatDetailStr(const std::string& strFormat)
{
    MonsterFormatText::showOnEditor(this, strFormat);
    // Hidden on every call, and nothing in this class shows it again.
    if (m_pBoxTiliCost) m_pBoxTiliCost->setVisible(false);
}

void FormatVsGoldMst::onBtnFightClick()
{
    GameNotify::postNotification(GuideEvent::FormatVsGoldMst_onBtnFightClick_MstChallenge, nullptr, nullptr);
}
