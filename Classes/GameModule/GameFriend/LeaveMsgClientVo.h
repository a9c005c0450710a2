#ifndef GAMEMODULE_GAMEFRIEND_LEAVEMSGCLIENTVO_H
#define GAMEMODULE_GAMEFRIEND_LEAVEMSGCLIENTVO_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"

// One message of a leave-message board, the player's own or a viewed player's.
class LeaveMsgClientVo : public cocos2d::CCObject
{
public:
    CREATE_FUNC(LeaveMsgClientVo);
    virtual bool init() { return true; }

    virtual int getHeroId() const { return m_message.heroId; }
    virtual std::string getSendName() const { return m_message.senderName; }
    virtual std::string getMsgContent() const { return m_message.content; }
    virtual int getStar() const { return m_message.star; }
    virtual long long getSendTime() const { return m_message.sendTime; }
    virtual int getVip() const { return m_message.vipLevel; }
    // Kept in 8 bits as the board always did: identities above 127 read back negative.
    virtual int getQualityIdentity() const { return static_cast<signed char>(m_message.qualityIdentity); }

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

    // The message as the server sent it.
    FriendProtocol::FriendLeaveMsgVO m_message;
};

#endif
