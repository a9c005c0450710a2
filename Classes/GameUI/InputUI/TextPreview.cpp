/*
 * Replaces the rich text node shown in a box, giving the caller the new node to pass back as
 * pShown next time.
 */
#include "GameUI/InputUI/TextPreview.h"

#include "GameUI/RichText/CCSymbolEditor.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCNode* showTextPreview(ui::Widget* pBox, CCNode* pShown, const std::string& strText)
{
    // Done before the early return, so an empty text still clears the old preview.
    if (pShown) pShown->removeFromParent();
    if (strText.empty() || !pBox) return nullptr;
    CCSymbolEditor editor;
    editor.addUTF8String(strText.c_str());
    const CCSize area = pBox->getSize();
    CCNode* pNode = editor.getSymbolNode(static_cast<int>(area.width), false);
    editor.clear();
    if (!pNode) return nullptr;
    pNode->setAnchorPoint(ccp(0, 1));
    pNode->setPosition(ccp(0, area.height));
    pBox->addNode(pNode);
    return pNode;
}
