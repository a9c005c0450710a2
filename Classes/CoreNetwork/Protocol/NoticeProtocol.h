#pragma once

// Server module 20: the game's notices (chat box, scrolling bar, activity
// centre, update board) and the player-event announcements. The client asks
// for the notices in force when the login view is entered; the server then
// pushes additions, withdrawals, updates and player events.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace NoticeProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Notice, "NoticeProtocol"};

// One notice. Its showing window travels end first; times are milliseconds
// since 1970. intervalTime: seconds between two plays of a scrolling notice,
// below 1 once. A smaller priority plays first. noticeType: 1 chat box,
// 2 scrolling bar, 3 activity centre, 4 update board.
struct NoticeVO
{
    PROTOCOL_RECORD((long long, endTime),
                    (long long, noticeId),
                    (int, intervalTime),
                    (std::string, message),
                    (int, priority),
                    (long long, startTime),
                    (std::string, title),
                    (int, noticeType))
};

// A player event to announce: the PlayerNoticeConfig row and the texts for its
// placeholders, in order.
struct PlayerEventNoticeVO
{
    PROTOCOL_RECORD((int, notableId), (std::vector<std::string>, params))
};

// Listener of module 20: the reply whose request had an empty callback, and
// pushes.
#define NOTICE_PROTOCOL_MESSAGES(REPLY, MESSAGE)                      \
    REPLY(SendGetNotices)                                             \
    MESSAGE(PushAddToPlayers, 101, NoticeVO)                          \
    MESSAGE(PushDeleteToPlayers, 102, long long)                      \
    MESSAGE(PushUpdateToPlayers, 103, NoticeVO)                       \
    MESSAGE(PushPlayerEventNoticeToPlayers, 104, PlayerEventNoticeVO)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(NoticeVO)
PROTOCOL_READER(PlayerEventNoticeVO)

struct SendGetNotices : protocol::Request<SendGetNotices, kModule, 1, std::vector<NoticeVO>>
{
};

PROTOCOL_LISTENER(IMsgEvent, NOTICE_PROTOCOL_MESSAGES)

}  // namespace NoticeProtocol
