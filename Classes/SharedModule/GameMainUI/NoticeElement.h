#ifndef GAMEMODULE_GAMEMAINUI_NOTICEELEMENT_H
#define GAMEMODULE_GAMEMAINUI_NOTICEELEMENT_H

#include <string>

#include "CCObject.h"
#include "CoreNetwork/Protocol/NoticeProtocol.h"

// The kinds of notice.
enum noticeEnumType
{
    kNoticeChatBox = 1,
    kNoticeLight = 2,
    kNoticeActivity = 3,
    kNoticeUpdate = 4,
};

// One notice the client holds: from the server, or built from a player event and its template. Times
// are milliseconds of server UTC, except lastPlayTime (seconds).
class NoticeElement : public cocos2d::CCObject
{
public:
    static NoticeElement* create();
    virtual bool init();

    virtual long long getNoticeId() const { return m_llNoticeId; }
    virtual void setNoticeId(long long llId) { m_llNoticeId = llId; }
    // Smaller plays first.
    virtual int getPriority() const { return m_nPriority; }
    virtual void setPriority(int nPriority) { m_nPriority = nPriority; }
    virtual int getReadable() const { return m_nReadable; }
    virtual void setReadable(int nReadable) { m_nReadable = nReadable; }
    virtual long long getStartTime() const { return m_llStartTime; }
    virtual void setStartTime(long long llTime) { m_llStartTime = llTime; }
    virtual long long getEndTime() const { return m_llEndTime; }
    virtual void setEndTime(long long llTime) { m_llEndTime = llTime; }
    // Seconds between two plays of a light notice; below 1 it plays once.
    virtual int getIntervalTime() const { return m_nIntervalTime; }
    virtual void setIntervalTime(int nSeconds) { m_nIntervalTime = nSeconds; }
    // Rich-text markup allowed.
    virtual std::string getMessage() const { return m_strMessage; }
    virtual void setMessage(std::string strMessage) { m_strMessage = strMessage; }
    virtual std::string getTitle() const { return m_strTitle; }
    virtual void setTitle(std::string strTitle) { m_strTitle = strTitle; }
    virtual int getNoticeType() const { return m_nNoticeType; }
    virtual void setNoticeType(int nType) { m_nNoticeType = nType; }
    // Server seconds when the light notice last finished playing; 0 when never.
    virtual long long getLastPlayTime() const { return m_llLastPlayTime; }
    virtual void setLastPlayTime(long long llSeconds) { m_llLastPlayTime = llSeconds; }

    // Fills the element from a server notice.
    void fillFromNotice(const NoticeProtocol::NoticeVO& notice);
    // Builds a light notice from a player event and its PlayerNoticeConfig template; false (logged) when
    // the event's type has no template row.
    bool parsePlayerEventNotice(int nId, const NoticeProtocol::PlayerEventNoticeVO& event);
    // The markup of one event parameter: "N#text" in the colour of quality N (1 to 5); any other
    // parameter as it stands. The text is escaped so it opens no tag.
    static void parseParamString(std::string& strOut, const std::string& strParam);

    // Whether the server clock lies inside [start, end] (seconds).
    bool checkActivityNoticeAvailable() const;
    // Never played, or its interval has passed since the last play.
    bool checkNoticeAvailable() const;
    // Whether the notice is done with once it has played.
    bool checkNoticeOutOfDate() const;

private:
    long long m_llNoticeId = 0;
    int m_nPriority = 0;
    int m_nReadable = 0;
    long long m_llStartTime = 0;
    long long m_llEndTime = 0;
    int m_nIntervalTime = 0;
    std::string m_strMessage;
    std::string m_strTitle;
    int m_nNoticeType = kNoticeChatBox;
    long long m_llLastPlayTime = 0;
};

#endif
