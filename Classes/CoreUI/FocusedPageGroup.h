#ifndef COREUI_FOCUSEDPAGEGROUP_H
#define COREUI_FOCUSEDPAGEGROUP_H

#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"

class UIBoard;

// Modal pages: while one is shown its board is disabled and a touch that ends outside the page
// closes it. Only the first page shown disables and only the close enables, so the board's enable
// count stays balanced when pages are switched.
class FocusedPageGroup : public PageGroup
{
public:
    FocusedPageGroup();
    virtual ~FocusedPageGroup();

    // Not retained; set before the first page is shown.
    void setUIBoard(UIBoard* pBoard) { m_pBoard = pBoard; }
    virtual void showPage(int nTag) override;

    NodeTouchCheck* getTouchCheck() { return m_pTouchCheck; }

private:
    UIBoard* m_pBoard;
    NodeTouchCheck* m_pTouchCheck;
};

#endif
