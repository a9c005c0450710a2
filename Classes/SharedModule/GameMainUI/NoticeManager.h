#ifndef GAMEMODULE_GAMEMAINUI_NOTICEMANAGER_H
#define GAMEMODULE_GAMEMAINUI_NOTICEMANAGER_H

#include <deque>
#include <string>
#include <vector>

#include "CCObject.h"
#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "SharedModule/GameMainUI/NoticeElement.h"

namespace cocos2d {
class CCDictionary;
}

// The screens that show notices.
class IUpdateNotice
{
public:
    virtual ~IUpdateNotice() {}
    // An update notice to show.
    virtual void pushUpdateNotice(NoticeElement* pElement) { (void)pElement; }
    // A light notice to scroll for the seconds given.
    virtual void pushScrollNotice(NoticeElement* pElement, float fSeconds)
    {
        (void)pElement;
        (void)fSeconds;
    }
    virtual void updateActivityNotice() {}
    virtual void updateChatNotice() {}
};

class NoticeManager;

// The target of the notice module's 10 s schedule.
class NoticeMgrHelper : public cocos2d::CCObject
{
public:
    static NoticeMgrHelper* create(NoticeManager* pManager);
    bool init(NoticeManager* pManager);
    void updateNoticeListList(float dt);

private:
    NoticeManager* m_pManager = nullptr;
};

// Every notice the client received, by kind, and the queue of light notices for the marquee: ordered
// by priority and start time, replayed after their interval until they expire, with a limit on how many
// other players' events may wait. Main thread only.
class NoticeManager : public IModule
{
public:
    // Light notices waiting, beyond which events about other players are dropped.
    static const unsigned int kLightQueueLimit = 10;
    static constexpr float kRebuildSeconds = 10.0f;
    static constexpr float kScrollSeconds = 5.0f;

    NoticeManager();
    ~NoticeManager();
    NoticeManager(const NoticeManager&) = delete;
    NoticeManager& operator=(const NoticeManager&) = delete;

    NotifyContainer<IUpdateNotice> m_noticeEvents;

    std::string getModuleName() override { return "NoticeManager"; }
    // Listens to the notice module and rebuilds the light queue every 10 s.
    void startRun() override;
    void stopRun() override;

    void reqGetNotices();
    void respSendGetNotices(const std::vector<NoticeProtocol::NoticeVO>& notices);
    void respSendPushAddToPlayers(const NoticeProtocol::NoticeVO& notice);
    void respSendPushDeleteToPlayers(long long llNoticeId);
    void respSendPushUpdateToPlayers(const NoticeProtocol::NoticeVO& notice);
    void respSendPushPlayerEventNoticeToPlayers(const NoticeProtocol::PlayerEventNoticeVO& event);

    // The elements of a kind in table order; any kind but 1, 3 and 4 gives the light notices.
    void getNoticeListByType(std::vector<NoticeElement*>& elements, int nType) const;
    // The element of that id (all 64 bits), or null.
    NoticeElement* getNoticeEleById(long long llNoticeId) const;
    // Shows the first update notice inside its time; true when there is none left to show.
    bool checkUpdateNotice();
    void removeUpdateNotice(NoticeElement* pElement);

    // The marquee finished a light notice (or left the screen).
    void playNoticeLightFinish(NoticeElement* pElement);
    // Rebuilds the light queue from the light table and offers its front.
    void updateNoticeLightList();
    // Offers the front of the light queue to the marquee while a player is logged in.
    void playNoticeLight();
    // Announces every kind after a change of the tables.
    void updateTotalNoticeMap();

    // Whether an event names the player's own role, so the queue limit never drops it.
    bool checkSelfLightNotice(const NoticeProtocol::PlayerEventNoticeVO& event) const;

    const std::deque<NoticeElement*>& getLightQueue() const { return m_lightQueue; }
    int getEventCounter() const { return m_nEventCounter; }

private:
    // The key of a notice in the tables: every bit of its id.
    static std::string noticeKey(long long llNoticeId);
    cocos2d::CCDictionary* tableOfType(int nType) const;
    void fileNotice(const NoticeProtocol::NoticeVO& notice);
    void fileElement(NoticeElement* pElement);
    void removeElement(NoticeElement* pElement);
    // Tells the screens of every kind that holds notices, and of the kind a change has just emptied (null
    // when none), so they drop what they showed of it.
    void announceKinds(const cocos2d::CCDictionary* pEmptied);

    cocos2d::CCDictionary* m_pAllNotices;
    cocos2d::CCDictionary* m_pChatBoxNotices;
    cocos2d::CCDictionary* m_pLightNotices;
    cocos2d::CCDictionary* m_pActivityNotices;
    cocos2d::CCDictionary* m_pUpdateNotices;
    int m_nEventCounter = 0;
    // Points into the light table, which owns the elements.
    std::deque<NoticeElement*> m_lightQueue;
    NoticeMgrHelper* m_pHelper;
    bool m_bListening = false;
    bool m_bScheduled = false;
};

#endif
