#pragma once

// Server module 7: the chat. Sending a world or private line, a GM code typed
// into the chat, opening the chat panel (the reply brings the lines to show at
// once) and closing it; pushes of lines for every online player or for
// chosen players.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace ChatProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Chat, "ChatProtocol"};

// One chat line. chatType: 1 world, 2 GM channel, 3 private; any other value is
// taken as world chat. `content` is the chat message payload, which names the
// writer and the receiver itself; the sender and receiver fields travel along
// unread.
struct ChatInfo
{
    PROTOCOL_RECORD((int, chatType),
                    (std::string, content),
                    (long long, senderId),
                    (std::string, senderName),
                    (long long, receiverId),
                    (std::string, receiverName))
};

// A string key with a value, in the reply of method 3; not read by the client.
struct SkIvVO
{
    PROTOCOL_RECORD((std::string, key), (int, value))
};

// Listener of module 7: replies whose request had no callback, and pushes.
// Command 3 answers a method the client never sends.
#define CHAT_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendCommonChat)                      \
    REPLY(SendInputGMCode)                     \
    MESSAGE(Bgm, 3, std::vector<SkIvVO>)       \
    REPLY(SendWordChatOpen)                    \
    REPLY(SendWordChatClose)                   \
    MESSAGE(PushToOnline, 101, ChatInfo)       \
    MESSAGE(PushToPlayers, 102, ChatInfo)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(ChatInfo)
PROTOCOL_READER(SkIvVO)

// chatType 1 world or 3 private; receiverName is empty for a world line.
struct SendCommonChat : Request<SendCommonChat, 1, int>
{
    PROTOCOL_FIELDS((std::string, content), (int, chatType), (std::string, receiverName))
};

// The text typed into the GM channel, as plain UTF-8.
struct SendInputGMCode : Request<SendInputGMCode, 2, int>
{
    PROTOCOL_FIELDS((std::string, gmCode))
};

struct SendWordChatOpen : Request<SendWordChatOpen, 4, std::vector<ChatInfo>>
{
};

struct SendWordChatClose : Request<SendWordChatClose, 5, int>
{
};

PROTOCOL_LISTENER(IMsgEvent, CHAT_PROTOCOL_MESSAGES)

}  // namespace ChatProtocol
