/*
 * Puts a rule's rich text into a scrollable area of a layout. createIn makes the view and hangs it
 * in a box; show then looks up a rule record and swaps the view's content for the parsed text. The
 * two share no state, so the caller keeps the returned view and hands it to show.
 */
#include "GameUI/SharedViews/RuleRemarkScroll.h"

#include "CCConsole.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameEquip/EquipRuleRemarkModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace RuleRemarkScroll {

namespace {
// Room kept free at the right of the text.
const float kTextMargin = 15;
}  // namespace

CCScrollViewEx* createIn(Widget* pBox, CCScrollViewDelegateEx* pDelegate)
{
    if (!pBox) return nullptr;
    CCScrollViewEx* pView = CCScrollViewEx::create(pBox->getSize());
    pView->setDelegate(pDelegate);
    pView->setTouchEnabled(true);
    pView->setBounceable(true);
    pView->setAnchorPoint(ccp(0, 0));
    pView->setDirection(kCCScrollViewDirectionExVertical);
    pBox->addNode(pView);
    return pView;
}

void show(int nRuleId, CCScrollViewEx* pView, Widget* pBox, Label* pTitle)
{
    // The title is set before the view and box are checked, so it changes even when there is
    // nowhere to draw the text; without a row it is emptied.
    EquipRuleRemarkVo* pRule = findGameRecord<EquipRuleRemarkVo>(EquipRuleRemarkConfig, nRuleId);
    if (!pRule) CCLog("rules: rule %d has no %s row, the text stays empty", nRuleId, EquipRuleRemarkConfig);
    if (pTitle) pTitle->setText(pRule ? pRule->getRemarkTitle() : "");
    if (!pView || !pBox) return;
    CCNode* pText = nullptr;
    if (pRule) {
        CCSymbolParser parser;
        parser.getSymbolEditor()->setAlignMode(kNodeAlignLeft);
        pText = parser.parseSymbolFromString(pRule->getDescribtion().c_str(),
                                             static_cast<int>(pBox->getSize().width - kTextMargin), nullptr, false);
    }
    // Reached for a missing row and for text the parser gives no node for. The empty node still
    // replaces the container, so the previous rule's text does not linger.
    if (!pText) pText = CCNode::create();
    pText->setAnchorPoint(ccp(0, 1));
    pView->setContainer(pText);
    pView->updateInset();
    // The text starts at the top of the view.
    const float fTop = pView->getViewSize().height - pText->getContentSize().height;
    // A view 300 high with text 500 high gets an offset of -200; text only 100 high gets 200.
    pView->setContentOffset(ccp(0, fTop), false);
}

}  // namespace RuleRemarkScroll
