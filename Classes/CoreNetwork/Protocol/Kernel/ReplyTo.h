#pragma once

#include <type_traits>

#include "Common/Singleton.h"

namespace protocol {

// The reply callback that hands a reply to a handler of a process-wide manager:
//     request.send(protocol::replyTo(&ArenaManager::respArenaPage));
// A reply that comes after the manager was ended finds none and is dropped.
template <class Manager, class Arg>
auto replyTo(void (Manager::*onReply)(Arg))
{
    return [onReply](const std::decay_t<Arg>& reply) {
        if (Manager* pManager = Singleton<Manager>::peekInstance()) (pManager->*onReply)(reply);
    };
}

}  // namespace protocol
