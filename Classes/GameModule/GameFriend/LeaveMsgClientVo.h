#ifndef GAMEMODULE_GAMEFRIEND_LEAVEMSGCLIENTVO_H
#define GAMEMODULE_GAMEFRIEND_LEAVEMSGCLIENTVO_H

#include <string>
#include <vector>

#include "CCObject.h"

namespace FriendProtocol {
struct FriendLeaveMsgVO;
}

// One message of a leave-message board, the player's own or a viewed player's.
class LeaveMsgClientVo : public cocos2d::CCObject
{
public:
    CREATE_FUNC(LeaveMsgClientVo);
    virtual bool init() { return true; }

    virtual int getHeroId() const { return m_nHeroId; }
    virtual std::string getSendName() const { return m_strSendName; }
    virtual std::string getMsgContent() const { return m_strMsgContent; }
    virtual int getStar() const { return m_nStar; }
    virtual long long getSendTime() const { return m_lSendTime; }
    virtual int getVip() const { return m_cVip; }
    // Kept in 8 bits as the board always did: identities above 127 read back negative.
    virtual int getQualityIdentity() const { return m_cQualityIdentity; }

    void parseMsgDetail(const FriendProtocol::FriendLeaveMsgVO& message);
    // The send time as a local date.
    std::string getSendTimeStr() const;
    // The head icon of the sender's king.
    int getSendIconId() const;

    // Lets go of every message of the list and fills it from the reply, each message held once.
    static void replaceMessages(std::vector<LeaveMsgClientVo*>& list,
                                const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages);
    static void releaseMessages(std::vector<LeaveMsgClientVo*>& list);

private:
    LeaveMsgClientVo() = default;

    int m_nHeroId = 0;
    std::string m_strSendName;
    std::string m_strMsgContent;
    int m_nStar = 0;
    long long m_lSendTime = 0;
    signed char m_cVip = 0;
    signed char m_cQualityIdentity = 0;
};

#endif
