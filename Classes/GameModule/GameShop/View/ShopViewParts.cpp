/*
 * Builds the keeper, the resource bar and the countdown switch for the shop views, and hides their
 * question mark. Each function works on a widget the caller passes in and keeps no state.
 */
#include "GameModule/GameShop/View/ShopViewParts.h"

#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/GameResBar.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"

namespace ShopViewParts {

PanelNpcView* mountKeeper(cocos2d::ui::Widget* pHolder, int nPanelId)
{
    return PanelNpcView::createInBox(nPanelId, pHolder);
}

void hideQuestionMark(cocos2d::ui::Widget* pRoot)
{
    cocos2d::ui::Widget* pQuestion = findWidget<cocos2d::ui::Widget>(pRoot, "btn_que_shopmst");
    if (!pQuestion) return;
    pQuestion->setVisible(false);
    pQuestion->setTouchEnabled(false);
}

GameResBar* mountResBar(cocos2d::ui::Widget* pHolder)
{
    GameResBar* pBar = GameResBar::create(ResBarBoxes().gold().crystal());
    // Without a holder the bar is still returned, but attached to nothing; a failed creation
    // returns null.
    if (!pBar || !pHolder) return pBar;
    pBar->setPosition(cocos2d::CCPointZero);
    pHolder->addNode(pBar);
    return pBar;
}

CCWidgetBoxSwitch* makeCountdownSwitch(cocos2d::ui::Widget* pRoot)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    // This reference belongs to the caller, who has to release it; both main views do so in their
    // destructors.
    pSwitch->retain();
    pSwitch->registerUIWidgetByName("box_space_cd", pRoot);
    pSwitch->registerUIWidgetByName("box_dark_cd", pRoot);
    // A box counts as shown until switched; the layout may hide one already.
    pSwitch->hideAllWidget();
    return pSwitch;
}

}  // namespace ShopViewParts
