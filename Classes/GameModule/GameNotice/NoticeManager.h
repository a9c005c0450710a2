#ifndef GAMEMODULE_GAMENOTICE_NOTICEMANAGER_H
#define GAMEMODULE_GAMENOTICE_NOTICEMANAGER_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "Common/CommonImp.h"
#include "Common/Notify.h"

// One notice of the server, its message in the rich-text markup.
class NoticeElement : public cocos2d::CCObject
{
public:
    static NoticeElement* create(const std::string& strMessage);

    const std::string& getMessage() const { return m_strMessage; }
    void setMessage(const std::string& strMessage) { m_strMessage = strMessage; }

private:
    std::string m_strMessage;
};

// Listeners of the notice module.
class IUpdateNotice
{
public:
    virtual ~IUpdateNotice() {}
    virtual void pushUpdateNotice(NoticeElement* pNotice) { CC_UNUSED_PARAM(pNotice); }
    virtual void pushScrollNotice(NoticeElement* pNotice, float fDuration)
    {
        CC_UNUSED_PARAM(pNotice);
        CC_UNUSED_PARAM(fDuration);
    }
    virtual void updateActivityNotice() {}
    virtual void updateChatNotice() {}
};

// The notice module: the queue of short notices the marquee plays one after another. Notices come in
// through addNoticeLight until the module reads them from the server itself.
class NoticeManager : public IModule
{
public:
    // Seconds a notice is asked to run.
    static const float kScrollDuration;

    NoticeManager();
    ~NoticeManager();
    NoticeManager(const NoticeManager&) = delete;
    NoticeManager& operator=(const NoticeManager&) = delete;

    std::string getModuleName() override { return "NoticeManager"; }

    NotifyContainer<IUpdateNotice>& getNoticeNotify() { return m_noticeNotify; }

    void addNoticeLight(NoticeElement* pNotice);
    // Plays the first notice of the queue.
    void updateNoticeLightList();
    // Hands the front notice to every listener, once a player is logged in.
    void playNoticeLight();
    // Takes the played notice off the queue and plays the next.
    void playNoticeLightFinish(NoticeElement* pNotice);
    const std::vector<NoticeElement*>& getNoticeLightList() const { return m_noticeLights; }

private:
    NotifyContainer<IUpdateNotice> m_noticeNotify;
    std::vector<NoticeElement*> m_noticeLights;
};

#endif
