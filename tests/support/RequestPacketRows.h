#pragma once

#include <functional>
#include <vector>

namespace testsupport {

// One request packet computed by hand: header bytes 0-5 (big-endian total
// length, module, method) and the body from byte 8 on.
struct RequestPacketRow
{
    const char* name;
    std::function<void()> send;
    const char* header;
    const char* body;
};

// Sends each row's request into a recording sink and expects exactly its
// packet: one request, module and method as in the header, header and body,
// a total size of header and body, and a reply handler.
void expectRequestPacketRows(const std::vector<RequestPacketRow>& rows);

}  // namespace testsupport
