/*
 * Shows one rights line as a number and a rich text, loaded into a table cell. The cell can be
 * filled repeatedly: each call replaces the text node and resets the parser it shares with the
 * previous call.
 */
#include "GameModule/GameShop/View/VipRightCell.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool VipRightCell::init()
{
    if (!CCNode::init()) return false;
    m_pLayer = CCWidgetLayer::create(("Charge/VipDetailCell" + ejExtension).c_str());
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    // A false result makes CREATE_FUNC delete the cell and return null.
    return bindWidgetTable(pRoot);
}

void VipRightCell::setVipRightCellDetail(int nIndex, const std::string& strText)
{
    m_pLabelIndex->setStringValue(std::to_string(nIndex));
    m_pBoxDesc->removeAllNodes();
    // The parser outlives a single line, so its editor is emptied before the next text is parsed.
    m_parser.getSymbolEditor()->clear();
    m_parser.getSymbolEditor()->setAlignMode(kNodeAlignLeft);
    CCNode* pText = m_parser.parseSymbolFromString(strText.c_str(), kTextWidth, nullptr, false);
    if (!pText) return;
    // Anchored at its left middle and set at half the box height, the text stays vertically
    // centred however tall it is.
    pText->setAnchorPoint(ccp(0, 0.5f));
    pText->setPosition(ccp(0, m_pBoxDesc->getSize().height / 2));
    m_pBoxDesc->addNode(pText);
}
