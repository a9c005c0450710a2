#pragma once

#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"

namespace protocol {

// As replyTo, for the replies a manager took whether or not it ran before replies had one door, and which
// screens and load tasks still ask of a manager that has not started: the goods a chat link names (the
// backpack hands them on to its listeners), the backpack's and the formations' first load, the guard
// formation, the equipment's smelt, refine, sale and forge. A manager that was ended, or never made,
// still takes nothing and is not made.
//     request.send(protocol::replyToAnyState(&BackpackManager::msgSendQueryUserEquip));
template <class Manager, class... Params, class... About>
auto replyToAnyState(void (Manager::*onReply)(Params...), About... about)
{
    return [onReply, about...](const auto&... reply) {
        if (Manager* pManager = Singleton<Manager>::peekInstance()) (pManager->*onReply)(about..., reply...);
    };
}

}  // namespace protocol
