#include "GameModule/GameLimitActivity/View/LimitActivityView.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"

void LimitActivityView::initFormatAltTipBoard()
{
    m_pTipBoard = new FormatAlterTipBoard();
    m_pTipBoard->init();
}

void LimitActivityView::releaseTipBoard()
{
    CC_SAFE_RELEASE_NULL(m_pTipBoard);
}

void LimitActivityView::pushStageTip(int nStageId)
{
    m_pTipBoard->setFormatType(kFormatAlterTimeDungeon);
    m_pTipBoard->setTargetId(nStageId);
    m_pTipBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}
