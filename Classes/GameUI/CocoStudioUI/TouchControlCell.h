#ifndef GAMEUI_COCOSTUDIOUI_TOUCHCONTROLCELL_H
#define GAMEUI_COCOSTUDIOUI_TOUCHCONTROLCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"

class TouchBox;

// A widget layer that keeps the positions of its layout file: cells inside table views lay themselves
// out.
class TouchBoxWidgetLayer : public CCWidgetLayer
{
public:
    static TouchBoxWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                       SEL_InitButtonEvent selector = nullptr);
    void layoutUI() override {}
};

// A table cell whose content is a widget layer. Widgets inside a table view get no touches of their own,
// so the cell keeps its layout's root registered with a shared touch box for as long as it lives.
class TouchControlCell : public cocos2d::extension::CCTableViewCell
{
public:
    TouchControlCell() : m_pWidgetLayer(nullptr), m_pTouchBox(nullptr) {}
    ~TouchControlCell() override;

    // Retains the new box, releases the old one.
    void setTouchBox(TouchBox* pTouchBox);
    TouchBox* getTouchBox() const { return m_pTouchBox; }
    void initCellContent();
    virtual void initContentChildren() {}

    // A new cell of that class on the box, its content made; autoreleased.
    template <class Row>
    static Row* createOn(TouchBox* pTouchBox)
    {
        Row* pRow = new Row();
        pRow->init();
        pRow->setTouchBox(pTouchBox);
        pRow->initCellContent();
        pRow->autorelease();
        return pRow;
    }

protected:
    // Set by the subclass.
    CCWidgetLayer* m_pWidgetLayer;
    TouchBox* m_pTouchBox;
};

// The same for a cell of the multi-column grid; its layout is registered only when its content is made.
class TouchControlColumnCell : public Cell
{
public:
    TouchControlColumnCell() : m_pWidgetLayer(nullptr), m_pTouchBox(nullptr) {}

    void initCellContent();
    virtual void initContentChildren() {}

protected:
    // Both set by the subclass; the box is not retained here.
    CCWidgetLayer* m_pWidgetLayer;
    TouchBox* m_pTouchBox;
};

#endif
