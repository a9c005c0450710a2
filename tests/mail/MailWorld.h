/*
 * Starts the mail manager on top of the friends' world and gives tests a short way to script its
 * boxes, send it announcements and read back what it asked for. Helpers that fetch queue the
 * answer first, trigger the request and then wait for the world to settle. Requests are read from
 * the server's record of frames, starting at a mark that tests move forward. A separate recorder
 * turns the manager's events into text, so their order can be compared as a list of strings.
 */
#pragma once

// The mail module on the friends' world: the module running against the scripted server, its events
// recorded as text, and the mail boxes answered by hand.

#include <map>
#include <string>
#include <vector>

#include "FriendWorld.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "support/Hex.h"
#include "support/MailScript.h"
#include "support/RecordingAnalytics.h"

const int kMailModule = 18;
// 2027-03-01 12:00 UTC, in milliseconds.
const long long kFirstOfMarch = 1803902400000LL;
// Kept as long long so that multiples of it stay in 64 bits: 25 days are already 2160000000 ms,
// more than a 32-bit int holds.
const long long kDay = 24LL * 60 * 60 * 1000;

using Mail = testsupport::ScriptedMail;

// The record the module reads from a mail of the list.
inline MailProtocol::MailVO mailVo(const Mail& mail)
{
    // Rewards keep their order. The box type is not part of the record, so whoever builds an
    // element from it sets the type separately.
    MailProtocol::MailVO vo;
    vo.mailId = mail.id;
    vo.senderId = mail.senderId;
    vo.senderName = mail.senderName;
    vo.themeId = mail.themeId;
    vo.mailState = mail.state;
    vo.theme = mail.theme;
    vo.content = mail.content;
    vo.sendTime = mail.sent;
    vo.expirationTime = mail.expires;
    for (const testsupport::MailReward& reward : mail.rewards) {
        MailProtocol::RewardVO entry;
        entry.rewardType = reward.type;
        entry.count = reward.count;
        entry.id = reward.id;
        vo.rewards.push_back(entry);
    }
    return vo;
}

inline testsupport::Bytes mailsBody(const std::vector<Mail>& mails)
{
    return testsupport::mailListBody(mails);
}

// Every mail-module event as text: "list:0", "item:1:5", "friends", "count:0", "sent", "closeRead",
// "new:3".
class RecordingMailEvents : public IGameMailUIEvent
{
public:
    RecordingMailEvents() { Singleton<MailManager>::instance()->m_mailUIEvents.addNotifyInterface(this); }
    ~RecordingMailEvents()
    {
        // The manager may already be gone when the recorder is destroyed, so the pointer is
        // checked before the recorder is taken off its list.
        if (MailManager* pMail = Singleton<MailManager>::peekInstance()) pMail->m_mailUIEvents.removeNotifyInterface(this);
    }
    void onUpdateMailListByTab(int nType) override { m_events.push_back("list:" + std::to_string(nType)); }
    void onUpdateMailItemById(int nType, long long llId) override
    {
        m_events.push_back("item:" + std::to_string(nType) + ":" + std::to_string(llId));
    }
    void onUpdateWriteBoardFriendList() override { m_events.push_back("friends"); }
    void onUpdateNewMailCount(int nType) override { m_events.push_back("count:" + std::to_string(nType)); }
    void onUpdateWriteMail() override { m_events.push_back("sent"); }
    void onCloseReadTipBoard() override { m_events.push_back("closeRead"); }
    void onShowNew(int nCount) override { m_events.push_back("new:" + std::to_string(nCount)); }

    std::vector<std::string> m_events;
};

class MailWorld : public FriendWorld
{
protected:
    MailWorld()
    {
        // The base class is already built here, so the manager starts with the server and the
        // friends in place. The destructor stops it before the base is taken down.
        mail()->startRun();
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    }
    ~MailWorld() override
    {
        // The analytics recorder is a member and dies right after this body, so the manager must
        // drop its pointer to it first.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        mail()->stopRun();
    }

    MailManager* mail() { return Singleton<MailManager>::instance(); }
    // Gives "method:body in hex" in the order sent, such as "6:04 00", and passes over frames of
    // other modules, the friends' among them.
    std::vector<std::string> mailRequests() const
    {
        std::vector<std::string> requests;
        const std::vector<testsupport::ClientFrame> frames = m_server.frames();
        for (std::size_t i = m_nSeenFrames; i < frames.size(); ++i)
            if (const testsupport::ClientFrame& frame = frames[i]; frame.module == kMailModule)
                requests.push_back(std::to_string(frame.method) + ":" + testsupport::toHex(frame.body));
        return requests;
    }
    // Later calls of mailRequests see only the requests sent from now on.
    void forgetRequests() { m_nSeenFrames = m_server.frames().size(); }
    void setNewMailCounts(int nSystem, int nPrivate)
    {
        // The counts travel as role attributes, 1017 for the system box and 1018 for the private
        // one. The manager takes them up only with the update call that follows.
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1017", nSystem), KeyValue("1018", nPrivate)});
        mail()->updateAttribuite();
    }
    // Selects the box with the server answering its full list.
    void listBox(int nType, const std::vector<Mail>& mails)
    {
        // Selecting the box is what sends the request, so the reply has to be queued before it.
        // The box stays selected afterwards, which decides the tab a view opens on.
        answerNextOf(kMailModule, 1, mailsBody(mails));
        mail()->setMailTypeSelect(nType);
        ASSERT_TRUE(settle());
    }
    std::vector<long long> ids(int nType)
    {
        std::vector<long long> held;
        mail()->getCCTableViewDataSourceByMailType(nType, held);
        return held;
    }
    // The server's day and time: the clock reads this UTC time now.
    void serverTimeIs(long lUtcSeconds) { Singleton<Clock>::instance()->adjustServerTime(lUtcSeconds); }
    bool mailHint()
    {
        std::map<int, bool> tips;
        Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
        // Indexing adds a false entry when the map has no mail tip, so a missing hint reads as not
        // shown.
        return tips[MainUITipManager::kTipMail];
    }

    RecordingAnalytics m_analytics;
    // Index of the first server frame that mailRequests looks at. It starts at 0, so requests made
    // while the fixture is set up count until forgetRequests is called.
    std::size_t m_nSeenFrames = 0;
};

