/*
 * Keeps the view's tip board from its creation to its release and opens it on the stage the caller
 * names.
 */
#include "GameModule/GameLimitActivity/View/LimitActivityView.h"

void LimitActivityView::initFormatAltTipBoard()
{
    m_pTipBoard = makeEnemyFormationTip();
}

void LimitActivityView::releaseTipBoard()
{
    m_pTipBoard.reset();
}

void LimitActivityView::pushStageTip(int nStageId)
{
    if (!m_pTipBoard) return;
    m_pTipBoard->setFormatType(kFormatAlterTimeDungeon);
    m_pTipBoard->setTargetId(nStageId);
    m_pTipBoard->open();
}
