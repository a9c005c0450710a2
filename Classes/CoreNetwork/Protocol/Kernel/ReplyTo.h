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

// The reply callback that hands a reply to a handler of a process-wide manager:
//     request.send(protocol::replyTo(&ArenaManager::respArenaPage));
// A reply that comes after the manager stopped, or was ended, reaches nothing.
template <class Manager, class Arg>
auto replyTo(void (Manager::*onReply)(Arg))
{
    return [onReply](const std::decay_t<Arg>& reply) {
        Manager* pManager = Singleton<Manager>::peekInstance();
        if (pManager && takesReplies(*pManager)) (pManager->*onReply)(reply);
    };
}

// The same for a reply that names what its request was about: the value goes to the handler before it.
//     request.send(protocol::replyTo(&TaskManager::repsReceiveReward, nTaskId));
template <class Manager, class About, class Arg>
auto replyTo(void (Manager::*onReply)(About, Arg), std::decay_t<About> about)
{
    return [onReply, about](const std::decay_t<Arg>& reply) {
        Manager* pManager = Singleton<Manager>::peekInstance();
        if (pManager && takesReplies(*pManager)) (pManager->*onReply)(about, reply);
    };
}

}  // namespace protocol
