/*
 * Makes a table view sized to a layout box, connects its source and delegate, and puts it into the
 * box.
 */
#include "GameUI/Component/BoxTable.h"

#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCTableViewEx* addBoxTable(Widget* pBox, CCTableViewDataSourceEx* pSource, CCTableViewDelegateEx* pDelegate)
{
    CCTableViewEx* pTable = CCTableViewEx::create(pSource, pBox->getSize());
    pTable->setAnchorPoint(CCPointZero);
    pTable->setDelegate(pDelegate);
    pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    // addNode takes a child that is not itself a widget.
    pBox->addNode(pTable);
    return pTable;
}
