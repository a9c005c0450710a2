/*
 * Builds the pop-up from its layout and puts an empty vertical scroll view into the two text
 * boxes. The work is done in init, whose order matters: the layout is loaded first, then the
 * widgets are bound, and the scroll views come after that because they take their size from the
 * bound boxes. doEnable and doDisable switch the touch check on and off together with the base
 * board.
 */
#include "GameModule/GameMstKing/View/MstKingUnLockBoard.h"

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "UILoadingBar.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const MstKingUnLockBoard::kLayoutFile = "MstKing/UnblockBorad.ExportJson";

MstKingUnLockBoard::MstKingUnLockBoard()
    : m_pDescContainer(nullptr),
      m_pGetwayContainer(nullptr),
      m_pDescScrollView(nullptr),
      m_pGetwayScrollView(nullptr)
{
}

MstKingUnLockBoard::~MstKingUnLockBoard()
{
    // Still null when init stopped before the scroll views were made; the macro skips null.
    CC_SAFE_RELEASE(m_pDescContainer);
    CC_SAFE_RELEASE(m_pGetwayContainer);
}

MstKingUnLockBoard* MstKingUnLockBoard::create(MstKingVo* pKing)
{
    CC_UNUSED_PARAM(pKing);
    MstKingUnLockBoard* pBoard = new MstKingUnLockBoard();
    if (!pBoard->init()) {
        delete pBoard;
        return nullptr;
    }
    pBoard->autorelease();
    return pBoard;
}

bool MstKingUnLockBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCWidgetBgLayer::create(kLayoutFile));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pPanel = nullptr;
    // The "::" is needed because the member of the same name hides the free function. A failure of
    // either binding ends init before addScrollView dereferences the boxes.
    if (!::bindWidgets(pRoot, {{"mst_unblock_panel", pPanel}}) || !bindWidgets(pRoot)) return false;
    m_pDescScrollView = addScrollView(m_pBoxDesc, m_pDescContainer);
    m_pGetwayScrollView = addScrollView(m_pBoxGetway, m_pGetwayContainer);
    setCheckNode(pPanel);
    return true;
}

bool MstKingUnLockBoard::bindWidgets(Widget* pRoot)
{
    return bindWidgetTable(pRoot);
}

CCScrollViewEx* MstKingUnLockBoard::addScrollView(Widget* pBox, CCNode*& pContainer)
{
    // pContainer refers to the board's field, so the node is stored there. create returns it
    // autoreleased; the retain is the board's own reference, given back in the destructor.
    pContainer = CCNode::create();
    pContainer->retain();
    CCScrollViewEx* pScrollView = CCScrollViewEx::create(pBox->getSize(), pContainer);
    pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    pScrollView->setDelegate(this);
    pBox->addNode(pScrollView);
    return pScrollView;
}

void MstKingUnLockBoard::doEnable()
{
    FloatTouchBoard::doEnable();
    m_pTouchCheck->setupCheck();
}

void MstKingUnLockBoard::doDisable()
{
    FloatTouchBoard::doDisable();
    m_pTouchCheck->closeCheck();
}
