#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKTABLEDATASOURCE_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKTABLEDATASOURCE_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"

class TaskConfig;

// The loop page's rows: one loop cell per shown task (rows of the task engine, not owned).
class LoopTaskTableDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    std::vector<TaskConfig*>& getTasks() { return m_tasks; }

private:
    std::vector<TaskConfig*> m_tasks;
};

#endif
