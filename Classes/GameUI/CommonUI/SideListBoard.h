#ifndef GAMEUI_COMMONUI_SIDELISTBOARD_H
#define GAMEUI_COMMONUI_SIDELISTBOARD_H

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "UIWidget.h"

// A board of three boxes of its layout: the list of entries in "box_left" (a table view the board feeds
// with cells of one class), the pages of the selected entry in "box_right" and a resource bar in
// "box_res". The selected entry's cell shows its selection, and the mark follows that entry as the list
// reuses its cells.
template <class Cell>
class SideListBoard : public CCAutoUILayer,
                      public cocos2d::extension::CCTableViewDelegateEx,
                      public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    ~SideListBoard() override { CC_SAFE_RELEASE(m_pTable); }

    // The list, the shown page and the resource bar take touches, or not.
    virtual void setTouchEnable(bool bEnable)
    {
        m_pTable->setTouchEnabled(bEnable);
        if (IPageCtrl* pPage = m_pageGroup.getShownPage()) pPage->setPageTouchEnable(bEnable);
        if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    }
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx*) override { return m_cellSize; }

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    Cell* getSelectedCell() const { return m_pSelectedCell; }

protected:
    explicit SideListBoard(const cocos2d::CCSize& cellSize) : m_cellSize(cellSize) {}

    // Loads the layout and puts the list into "box_left"; false (logged) when a box is missing.
    bool initSideList(const std::string& strLayout)
    {
        if (!initWidgetLayer(strLayout.c_str(), nullptr, nullptr)) return false;
        cocos2d::ui::Widget* pRoot = getRootUIWidget();
        ::bindWidgets(pRoot, {{"box_res", m_pBoxRes}, {"box_left", m_pBoxLeft}, {"box_right", m_pBoxRight}});
        if (!m_pBoxRes || !m_pBoxLeft || !m_pBoxRight) return false;
        m_pTable = cocos2d::extension::CCTableViewEx::create(this, m_pBoxLeft->getSize());
        m_pTable->setAnchorPoint(cocos2d::CCPointZero);
        m_pTable->setDelegate(this);
        m_pTable->setVerticalFillOrder(cocos2d::extension::kCCTableViewFillTopDown);
        m_pTable->retain();
        m_pBoxLeft->addNode(m_pTable);
        return true;
    }
    // Shows the bar in "box_res"; without one the box stays empty.
    void addResBar(GameResBar* pBar)
    {
        m_pResBar = pBar;
        if (pBar) m_pBoxRes->addNode(pBar);
    }
    // A cell just filled for an entry: marked when the entry is the selected one; otherwise unmarked, and no
    // longer the selected cell when it was.
    void markCell(Cell* pCell, bool bSelected)
    {
        pCell->setSelected(bSelected);
        if (bSelected)
            m_pSelectedCell = pCell;
        else if (m_pSelectedCell == pCell)
            m_pSelectedCell = nullptr;
    }
    // The touched cell takes the mark from the one that had it.
    void selectCell(Cell* pCell)
    {
        if (m_pSelectedCell) m_pSelectedCell->setSelected(false);
        m_pSelectedCell = pCell;
        pCell->setSelected(true);
    }

    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    PageGroup m_pageGroup;
    cocos2d::ui::Widget* m_pBoxRes = nullptr;
    cocos2d::ui::Widget* m_pBoxLeft = nullptr;
    cocos2d::ui::Widget* m_pBoxRight = nullptr;
    GameResBar* m_pResBar = nullptr;
    Cell* m_pSelectedCell = nullptr;

private:
    cocos2d::CCSize m_cellSize;
};

#endif
