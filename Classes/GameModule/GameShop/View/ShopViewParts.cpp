#include "GameModule/GameShop/View/ShopViewParts.h"

#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/GameResBar.h"
#include "UIWidget.h"

namespace ShopViewParts {

PanelNpcView* mountKeeper(cocos2d::ui::Widget* pHolder, int nPanelId)
{
    PanelNpcView* pNpc = PanelNpcView::create(nPanelId);
    if (!pNpc || !pHolder) return pNpc;
    const cocos2d::CCSize box = pHolder->getSize();
    pNpc->setPosition(cocos2d::CCPoint(box.width / 2, box.height / 2));
    pHolder->addNode(pNpc);
    return pNpc;
}

GameResBar* mountResBar(cocos2d::ui::Widget* pHolder)
{
    GameResBar* pBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (!pBar || !pHolder) return pBar;
    pBar->setPosition(cocos2d::CCPointZero);
    pHolder->addNode(pBar);
    return pBar;
}

CCWidgetBoxSwitch* makeCountdownSwitch(cocos2d::ui::Widget* pRoot)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    pSwitch->retain();
    pSwitch->registerUIWidgetByName("box_space_cd", pRoot);
    pSwitch->registerUIWidgetByName("box_dark_cd", pRoot);
    // A box counts as shown until switched; the layout may hide one already.
    pSwitch->hideAllWidget();
    return pSwitch;
}

}  // namespace ShopViewParts
