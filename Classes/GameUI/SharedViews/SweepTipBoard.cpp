/*
 * Binds the two message boxes of one tip layout to a switch and shows the one the type flag picks
 * at each opening. bindLayout builds the switch that onOpen uses, so the layout has to be bound
 * first. A button tap closes the board, and one button also leads on to the recharge window.
 */
#include "GameUI/SharedViews/SweepTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "CoreUI/BoardRoutes.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kThreeStarBox = "box_three_star";
const char* const kVipBox = "box_vip_ten_0";
}  // namespace

SweepTipBoard::~SweepTipBoard()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

void SweepTipBoard::bindLayout(Widget* pRoot)
{
    // A layout bound again drops the earlier switch here, so its reference is not leaked.
    CC_SAFE_RELEASE_NULL(m_pBoxSwitch);
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    if (bindWidget<Widget>(pRoot, kThreeStarBox)) m_pBoxSwitch->registerUIWidgetByName(kThreeStarBox, pRoot);
    if (bindWidget<Widget>(pRoot, kVipBox)) m_pBoxSwitch->registerUIWidgetByName(kVipBox, pRoot);
    // A box counts as shown until switched; the layout hides one already.
    m_pBoxSwitch->hideAllWidget();
    bindWidgetTable(pRoot);
}

void SweepTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (m_pBoxSwitch) m_pBoxSwitch->switchToWidgetByName(m_bTipsType ? kThreeStarBox : kVipBox);
}

void SweepTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // Copied before close(), so the comparison below does not depend on the button outliving the
    // board.
    const std::string strName = pButton->getName();
    close();
    // The recharge window opens on whichever page it showed last.
    if (strName == "btn_goto_vip") BoardRoutes::open(routes::Charge{routes::Charge::kOver});
}
