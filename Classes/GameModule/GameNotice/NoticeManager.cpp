/*
 * Keeps a queue of notices and passes the front one to the listeners. Adding a notice does not
 * start it: updateNoticeLightList does, and a listener reports the end through
 * playNoticeLightFinish, which moves on to the next. A notice stays in the queue while it runs, so
 * another play call before its end hands out the same one again.
 */
#include "GameModule/GameNotice/NoticeManager.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"

const float NoticeManager::kScrollDuration = 5.0f;

NoticeElement* NoticeElement::create(const std::string& strMessage)
{
    NoticeElement* pNotice = new NoticeElement();
    pNotice->m_strMessage = strMessage;
    pNotice->autorelease();
    return pNotice;
}

NoticeManager::NoticeManager()
{
}

NoticeManager::~NoticeManager()
{
    for (NoticeElement* pNotice : m_noticeLights) pNotice->release();
}

// The queue holds one reference per entry. A notice added twice takes two entries, and finishing
// it removes the first of them.
void NoticeManager::addNoticeLight(NoticeElement* pNotice)
{
    if (!pNotice) return;
    pNotice->retain();
    m_noticeLights.push_back(pNotice);
}

void NoticeManager::updateNoticeLightList()
{
    playNoticeLight();
}

void NoticeManager::playNoticeLight()
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    if (m_noticeLights.empty() || !pRole || pRole->getLongAttribute(RoleKey::kPlayerId) == 0) return;
    NoticeElement* pFront = m_noticeLights.front();
    // A listener may finish the notice within the call, which drops the queue's reference; this
    // one keeps it alive until the notification is over.
    pFront->retain();
    m_noticeNotify.notifyInterface([pFront](IUpdateNotice* pListener) { pListener->pushScrollNotice(pFront, kScrollDuration); });
    pFront->release();
}

void NoticeManager::playNoticeLightFinish(NoticeElement* pNotice)
{
    std::vector<NoticeElement*>::iterator it = std::find(m_noticeLights.begin(), m_noticeLights.end(), pNotice);
    if (it != m_noticeLights.end()) {
        m_noticeLights.erase(it);
        pNotice->release();
    }
    playNoticeLight();
}
