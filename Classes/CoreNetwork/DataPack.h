#pragma once

#include <functional>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/RequestSink.h"

// One request or one received message, copied between the queues of the
// network controller. Its byte buffers are values, so a copy owns its own.
struct DataPack
{
    int module = 0;
    // Method id of a request; command id of a received message.
    int method = 0;
    // The request packet, 8-byte header included; empty for a push.
    std::vector<char> data;
    // The received message from its command byte on.
    std::vector<char> recvData;
    // Reply handler of a request: true when it took the message.
    protocol::ReplyHandler callback;
    // The sender's failure callback; the reply handler calls it for a reply
    // it could not read.
    std::function<void()> failCallback;
    // The connection a received message came on (NetWorkCtrl's connection id).
    int connectionId = 0;
};
