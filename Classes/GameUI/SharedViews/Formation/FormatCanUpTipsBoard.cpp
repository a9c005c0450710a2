#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kFormatCanUpTipsBoardLayout = "EquipCtrl/FormatCanUpTips.ExportJson";
const char* const kTipsOpenKey = "isOpenTipsBoard";


}  // namespace

FormatCanUpTipsBoard::FormatCanUpTipsBoard()
    : StoppableTipBoard(kFormatCanUpTipsBoardLayout, "btn_back", "btn_close_continue")
{
}

bool FormatCanUpTipsBoard::bindOwnWidgets(Widget* pRoot)
{
    bindWidgets(pRoot, {{"Label_formatnum", m_pLabelFormatNum}});
    return BoardWidgets::requireAll({{m_pLabelFormatNum, "m_pLabelFormatNum"}}, __FILE__);
}

void FormatCanUpTipsBoard::setFormatCanUpNum(int nCount)
{
    if (m_pLabelFormatNum) m_pLabelFormatNum->setText(Utils::convertToString(nCount));
}

void FormatCanUpTipsBoard::setTipsStopped(bool bStopped)
{
    if (!m_pSiteFormat) return;
    m_pSiteFormat->setOpenFormatTips(!bStopped);
    if (!bStopped) return;
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setBoolForKey(kTipsOpenKey, m_pSiteFormat->getOpenFormatTips());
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
        close();
        Sound::playClick();
        // The editor owns this board and outlives its showing.
        if (m_pSiteFormat) m_pSiteFormat->onBtnFightClick();
    }
}
