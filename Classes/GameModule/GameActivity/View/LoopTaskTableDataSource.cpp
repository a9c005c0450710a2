/*
 * Feeds a table from m_tasks, which is filled through getTasks(): the rows share one fixed size,
 * and a recycled cell is refilled rather than a new one built.
 */
#include "GameModule/GameActivity/View/LoopTaskTableDataSource.h"

#include "GameModule/GameActivity/View/LoopTaskCell.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const CCSize kLoopTaskTableDataSourceCellSize(620, 115);
}  // namespace

CCSize LoopTaskTableDataSource::cellSizeForTable(CCTableViewEx*)
{
    return kLoopTaskTableDataSourceCellSize;
}

unsigned int LoopTaskTableDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_tasks.size());
}

CCTableViewCell* LoopTaskTableDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    // With nothing to recycle the cast gives null, and a new cell is made.
    LoopTaskCell* pCell = dynamic_cast<LoopTaskCell*>(pTable->dequeueCell());
    if (!pCell) pCell = LoopTaskCell::create();
    if (!pCell) return nullptr;
    if (nIndex < m_tasks.size()) pCell->setTaskData(m_tasks[nIndex]);
    return pCell;
}
