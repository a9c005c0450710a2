#include "GameModule/GameGoldMonster/GoldMstEventSkins.h"

#include "Common/Singleton.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"

TaskGoldMstLoad* TaskGoldMstLoad::s_pRunning = nullptr;

GoldMstProtocol::GoldMstMrgEventSkin& GoldMstProtocol::GoldMstMrgEventSkin::shared()
{
    static GoldMstMrgEventSkin s_skin;
    return s_skin;
}

GoldMstProtocol::GoldMstLoadSkin& GoldMstProtocol::GoldMstLoadSkin::shared()
{
    static GoldMstLoadSkin s_skin;
    return s_skin;
}

void GoldMstProtocol::GoldMstLoadSkin::msgSendGetLatestEndMst(const EvilMstDesktopNoticeVO& notice)
{
    Singleton<GoldMstManager>::instance()->repsSendGetLatestEndMst(notice);
    if (TaskGoldMstLoad* pTask = TaskGoldMstLoad::running()) pTask->completeTask();
}

UserProtocol::UserEventSkin& UserProtocol::UserEventSkin::shared()
{
    static UserEventSkin s_skin;
    return s_skin;
}

TaskGoldMstLoad::~TaskGoldMstLoad()
{
    if (s_pRunning == this) s_pRunning = nullptr;
}

void TaskGoldMstLoad::startTaskAction()
{
    s_pRunning = this;
    // Nothing is asked for, so the listener hears nothing while it listens.
    GoldMstProtocol::msgContainer().addNotifyInterface(&GoldMstProtocol::GoldMstLoadSkin::shared(), false);
    GoldMstProtocol::msgContainer().removeNotifyInterface(&GoldMstProtocol::GoldMstLoadSkin::shared());
    CCTask::completeTask();
}

void GoldMstMgrHelper::updateTime(float fDelta)
{
    m_pManager->updateLeftTime(fDelta);
}
