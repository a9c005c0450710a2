/*
 * Wraps each server message in an object that the list retains, replacing the old contents as a
 * whole, and gives the objects back through releaseMessages.
 */
#include "GameModule/GameFriend/LeaveMsgClientVo.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "GameData/TimeFormat.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"

namespace {
const int kSendTimeStyle = 5;
}  // namespace

void LeaveMsgClientVo::parseMsgDetail(const FriendProtocol::FriendLeaveMsgVO& message)
{
    m_message = message;
}

std::string LeaveMsgClientVo::getSendTimeStr() const
{
    // The division drops the last three digits before the value is narrowed to long: 1500000000123
    // becomes 1500000000.
    return getLocalTimeFormate(static_cast<long>(m_message.sendTime / 1000), kSendTimeStyle);
}

int LeaveMsgClientVo::getSendIconId() const
{
    return MstKingLookup::getMstKingIconByHeroIdAndStar(m_message.heroId, m_message.star);
}

void LeaveMsgClientVo::replaceMessages(std::vector<LeaveMsgClientVo*>& list,
                                       const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    releaseMessages(list);
    for (const FriendProtocol::FriendLeaveMsgVO& message : messages) {
        LeaveMsgClientVo* pMessage = create();
        pMessage->parseMsgDetail(message);
        // create() returns an autoreleased object, so this retain is the list's own hold, matched
        // by the release in releaseMessages.
        pMessage->retain();
        list.push_back(pMessage);
    }
}

void LeaveMsgClientVo::releaseMessages(std::vector<LeaveMsgClientVo*>& list)
{
    for (LeaveMsgClientVo* pMessage : list) pMessage->release();
    list.clear();
}
