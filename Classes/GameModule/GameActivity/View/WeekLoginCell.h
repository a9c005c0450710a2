#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetLayer;
class TaskConfig;

// One day of the seven-day list: its number, the received mark, the new mark (a reward waiting, or today)
// and the selection frame.
class WeekLoginCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const cocos2d::CCSize kCellSize;

    // Null (logged) when the layout lacks a widget.
    static WeekLoginCell* create() { return createReleasedOnFailure(new WeekLoginCell()); }
    bool init() override;

    // Not retained: the task engine keeps its rows.
    void setTaskData(TaskConfig* pTask, int nCurrentDay);
    TaskConfig* getTaskData() const { return m_pTask; }
    void setSelected(bool bSelected);

    cocos2d::ui::Widget* getSelectImage() const { return m_pImgSelect; }

private:
    TaskConfig* m_pTask = nullptr;
    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pImgNewFlag = nullptr;
    cocos2d::ui::Widget* m_pImgCompleteFlag = nullptr;
    cocos2d::ui::Widget* m_pImgSelect = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelTaskIndex = nullptr;
};

#endif
