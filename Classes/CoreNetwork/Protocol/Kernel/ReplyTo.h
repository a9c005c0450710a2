#pragma once

#include <type_traits>
#include <utility>

#include "Common/Singleton.h"

namespace protocol {

template <class Manager, class = void>
struct HasRunState : std::false_type
{
};

template <class Manager>
struct HasRunState<Manager, std::void_t<decltype(std::declval<const Manager&>().isRunning())>> : std::true_type
{
};

// Whether the manager takes replies now: a module that runs and stops takes them only while it runs.
template <class Manager>
bool takesReplies(const Manager& manager)
{
    if constexpr (HasRunState<Manager>::value)
        return manager.isRunning();
    else
        return true;
}

// The one door from a request's callbacks to the handler of a process-wide manager:
//     request.send(protocol::replyTo(&ArenaManager::respArenaPage));
// A reply that must name what its request was about carries it, and the handler takes it first:
//     request.send(protocol::replyTo(&TaskManager::repsReceiveReward, nTaskId));
// The same callback serves a reply that could not be read, for a handler without the reply:
//     request.send(protocol::replyTo(&MailManager::respSendMail), protocol::replyTo(&MailManager::respUnreadable));
// A reply that comes after the manager stopped, or was ended, reaches nothing: the manager is looked up,
// never made, and a stopped one is not run.
template <class Manager, class... Params, class... About>
auto replyTo(void (Manager::*onReply)(Params...), About... about)
{
    return [onReply, about...](const auto&... reply) {
        Manager* pManager = Singleton<Manager>::peekInstance();
        if (pManager && takesReplies(*pManager)) (pManager->*onReply)(about..., reply...);
    };
}

}  // namespace protocol
