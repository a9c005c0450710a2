/*
 * Handles the choices on the tip about free formation places and passes them to the formation
 * editor. The editor must be set through setSiteFormat first; without it the stop box changes
 * nothing and the continue button merely closes the board. Stopping the tip goes through the
 * editor's flag into the user defaults, so it outlasts the session.
 */
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/SharedViews/Formation/FormationEditorShared.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/FormatCanUpTips.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

FormatCanUpTipsBoard::FormatCanUpTipsBoard()
    : StoppableTipBoard(GAME_UNITY_ID::kLayout, "btn_back", "btn_close_continue")
{
}

bool FormatCanUpTipsBoard::bindOwnWidgets(Widget* pRoot)
{
    return bindWidgets(pRoot, {{"Label_formatnum", m_pLabelFormatNum}});
}

void FormatCanUpTipsBoard::setFormatCanUpNum(int nCount)
{
    if (m_pLabelFormatNum) m_pLabelFormatNum->setText(Utils::convertToString(nCount));
}

// The editor's flag means "show the tip", the opposite of bStopped. Either value reaches the
// editor, but only stopping is written to the user defaults.
void FormatCanUpTipsBoard::setTipsStopped(bool bStopped)
{
    if (!m_pSiteFormat) return;
    m_pSiteFormat->setOpenFormatTips(!bStopped);
    if (!bStopped) return;
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setBoolForKey(FormationEditorShared::kTipsOpenKey, m_pSiteFormat->getOpenFormatTips());
    pDefaults->flush();
}

void FormatCanUpTipsBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_back") {
        Sound::play(Sound::kCancel);
        close();
    } else if (strName == "btn_close_continue") {
        // The board closes before the editor is told to go on, so the tip is already dismissed
        // when onBtnFightClick runs.
        close();
        Sound::playClick();
        // The editor owns this board and outlives its showing.
        if (m_pSiteFormat) m_pSiteFormat->onBtnFightClick();
    }
}
