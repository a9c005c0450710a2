#include "GameModule/GameActivity/View/LoopTaskNodeView.h"

#include "Common/Singleton.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIWidget.h"

using namespace cocos2d::ui;

namespace {
const char* const kLayout = "Activity/LoopTaskNode.ExportJson";
const int kLoopSystem = 48;
}  // namespace

LoopTaskNodeView* LoopTaskNodeView::create()
{
    LoopTaskNodeView* pView = new LoopTaskNodeView();
    if (!pView->init()) {
        delete pView;
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

bool LoopTaskNodeView::init()
{
    if (!cocos2d::CCNode::init() || !initWidgetLayer(kLayout, nullptr, nullptr)) return false;
    m_pBoxLoop = BoardWidgets::find<Widget>(getRootUIWidget(), "box_loop_task", "m_pBoxLoop");
    m_pBoxEmpty = BoardWidgets::find<Widget>(getRootUIWidget(), "box_loop_task_empty", "m_pBoxEmpty");
    return BoardWidgets::requireAll({{m_pBoxLoop, "m_pBoxLoop"}, {m_pBoxEmpty, "m_pBoxEmpty"}}, kLayout);
}

void LoopTaskNodeView::updateLoopViewDetail()
{
    const bool bOpen = Singleton<LoginManager>::instance()->checkSystemOpenById(kLoopSystem);
    m_pBoxLoop->setVisible(bOpen);
    m_pBoxEmpty->setVisible(!bOpen);
}
