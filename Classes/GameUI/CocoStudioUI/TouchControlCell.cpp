/*
 * Ties a cell's widget layer to a touch box. initCellContent calls the subclass's
 * initContentChildren for the content; the column cell then adds the layout's root to the box, and
 * TouchControlCell takes its root off when destroyed.
 */
#include "GameUI/CocoStudioUI/TouchControlCell.h"

#include "Common/Units/RetainInto.h"
#include "GameUI/CocoStudioUI/TouchBox.h"

TouchBoxWidgetLayer* TouchBoxWidgetLayer::create(const char* pszFile, cocos2d::CCObject* pTarget,
                                                 SEL_InitButtonEvent selector)
{
    return createLayer<TouchBoxWidgetLayer>(pszFile, pTarget, selector);
}

TouchControlCell::~TouchControlCell()
{
    // Runs before the base destructors, while a layer held as a child still exists.
    if (m_pTouchBox && m_pWidgetLayer && m_pWidgetLayer->getRootUIWidget())
        m_pTouchBox->removeWidget(m_pWidgetLayer->getRootUIWidget());
    CC_SAFE_RELEASE(m_pTouchBox);
}

void TouchControlCell::setTouchBox(TouchBox* pTouchBox)
{
    retainInto(m_pTouchBox, pTouchBox);
}

void TouchControlCell::initCellContent()
{
    initContentChildren();
}

void TouchControlColumnCell::initCellContent()
{
    initContentChildren();
    // Comes after initContentChildren, which may be what creates the layer.
    if (m_pTouchBox && m_pWidgetLayer && m_pWidgetLayer->getRootUIWidget())
        m_pTouchBox->addWidget(m_pWidgetLayer->getRootUIWidget());
}
